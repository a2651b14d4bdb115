// Identifiers of Tourbelin's resources and of the controls of its dialogs.
// Read by the program's code and by the resource compiler.
#pragma once

// The modal result that ends a screen so that the other one follows: the
// platform's value of IDABORT.
#define IDSWITCH 3

// The simulation screen.
#define IDD_GAS 102
#define IDC_GAS_FRAME 1000
#define IDC_TEMPERATURE 1002
#define IDC_TEMPERATURE_CAPTION 1003
#define IDC_SPEED 1004
#define IDC_SPEED_CAPTION 1005
#define IDC_COUNT_CAPTION 1006
#define IDC_COUNT 1007
#define IDC_PRESSURE_CAPTION 1008
#define IDC_PRESSURE 1009
#define IDC_HITS 1010
#define IDC_HITS_CAPTION 1011
#define IDC_RANGE_WARNING 1014
#define IDC_HEADING 1015

// The catalogue screen: tile k (1 to 15) is control IDC_TILE_FIRST + k - 1.
#define IDD_CATALOGUE 9798
#define IDC_DESCRIPTION 3500
#define IDC_TILE_FIRST 3501
#define IDC_RETOUR 2600

// Pictures. Tile k shows IDB_TILE_FIRST + k - 1; the return button's two
// faces are the named bitmaps "RETOURU" and "RETOURD".
#define IDB_PARTICLE 130
#define IDB_PLATE 131
#define IDB_CONTAINER 132
#define IDB_CORNER_UP 2800
#define IDB_CORNER_DOWN 2801
#define IDB_TILE_FIRST 3800

#define IDR_MAINFRAME 128

// Documents of type "RTF": the overview, then one per tile from IDR_DESCRIPTION_FIRST.
#define IDR_OVERVIEW 3899
#define IDR_DESCRIPTION_FIRST 3900

// Tile captions: tile k's is string IDS_TITLE_FIRST + k - 1. Each tile's tip
// is the string with its control's id, IDC_TILE_FIRST + k - 1.
#define IDS_TITLE_FIRST 3601
