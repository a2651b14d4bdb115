/*
 * Presents fifteen numbered tiles and a rich text pane, and fills the pane from the program's
 * resources. A click reaches one handler per tile through the message map, and the handler passes
 * its number to ShowDescription. That number is the common key: control ids, caption strings and
 * documents are each a base id plus an offset taken from it. The member objects wrap their
 * controls only once DoDataExchange has run, so OnInitDialog lets the base class go first and then
 * sets captions, styles and contents.
 */
#include "catalogue/catalog_dialog.h"

#include <algorithm>

#include "platform/afx/ddx.h"
#include "platform/controls/static_control.h"
#include "resources/resource.h"

namespace {

constexpr COLORREF kBackColor = RGB(203, 189, 167);
constexpr COLORREF kButtonColor = RGB(0, 128, 128);
constexpr COLORREF kTextColor = RGB(255, 255, 0);
constexpr COLORREF kPaneColor = RGB(192, 192, 192);

// OnInitDialog loops from 1 to this number, so each number in that range needs an entry in
// Tiles(), a control and a caption string.
constexpr int kTileCount = 15;

// Tile numbers start at 1, so tile 1 is IDC_TILE_FIRST itself and tile 15 is IDC_TILE_FIRST + 14,
// the same pairs as in the message map.
int TileControl(int k) { return IDC_TILE_FIRST + k - 1; }

}  // namespace

BEGIN_MESSAGE_MAP(CCatalogDialog, CSkinDialog)
    ON_STN_CLICKED(IDC_TILE_FIRST, OnTile1)
    ON_STN_CLICKED(IDC_TILE_FIRST + 1, OnTile2)
    ON_STN_CLICKED(IDC_TILE_FIRST + 2, OnTile3)
    ON_STN_CLICKED(IDC_TILE_FIRST + 3, OnTile4)
    ON_STN_CLICKED(IDC_TILE_FIRST + 4, OnTile5)
    ON_STN_CLICKED(IDC_TILE_FIRST + 5, OnTile6)
    ON_STN_CLICKED(IDC_TILE_FIRST + 6, OnTile7)
    ON_STN_CLICKED(IDC_TILE_FIRST + 7, OnTile8)
    ON_STN_CLICKED(IDC_TILE_FIRST + 8, OnTile9)
    ON_STN_CLICKED(IDC_TILE_FIRST + 9, OnTile10)
    ON_STN_CLICKED(IDC_TILE_FIRST + 10, OnTile11)
    ON_STN_CLICKED(IDC_TILE_FIRST + 11, OnTile12)
    ON_STN_CLICKED(IDC_TILE_FIRST + 12, OnTile13)
    ON_STN_CLICKED(IDC_TILE_FIRST + 13, OnTile14)
    ON_STN_CLICKED(IDC_TILE_FIRST + 14, OnTile15)
    ON_BN_CLICKED(IDC_RETOUR, OnRetour)
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CCatalogDialog::CCatalogDialog(CWnd* pParent)
    : CSkinDialog(IDD_CATALOGUE, pParent, kBackColor, kButtonColor, kTextColor)
{
}

CCatalogDialog::~CCatalogDialog() = default;

std::span<const CCatalogDialog::TileMember> CCatalogDialog::Tiles()
{
    static constexpr TileMember aTiles[] = {
        {&CCatalogDialog::m_wndTile9, 9},   {&CCatalogDialog::m_wndTile7, 7},
        {&CCatalogDialog::m_wndTile6, 6},   {&CCatalogDialog::m_wndTile5, 5},
        {&CCatalogDialog::m_wndTile4, 4},   {&CCatalogDialog::m_wndTile3, 3},
        {&CCatalogDialog::m_wndTile2, 2},   {&CCatalogDialog::m_wndTile15, 15},
        {&CCatalogDialog::m_wndTile14, 14}, {&CCatalogDialog::m_wndTile13, 13},
        {&CCatalogDialog::m_wndTile12, 12}, {&CCatalogDialog::m_wndTile11, 11},
        {&CCatalogDialog::m_wndTile10, 10}, {&CCatalogDialog::m_wndTile1, 1},
        {&CCatalogDialog::m_wndTile8, 8},
    };
    return aTiles;
}

// Searches by number because the table is not in numeric order: tile 1 is its fourteenth entry. k
// must be in the table, as the result is dereferenced directly.
CTitleTile& CCatalogDialog::Tile(int k)
{
    const auto tiles = Tiles();
    const auto it = std::find_if(tiles.begin(), tiles.end(), [k](const TileMember& tile) { return tile.k == k; });
    return this->*(it->pTile);
}

void CCatalogDialog::DoDataExchange(CDataExchange* pDX)
{
    CSkinDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DESCRIPTION, m_rtfView);
    for (const TileMember& tile : Tiles())
        DDX_Control(pDX, TileControl(tile.k), this->*(tile.pTile));
}

BOOL CCatalogDialog::OnInitDialog()
{
    // One global serves all tiles and is read at each paint, so it is set before the base class
    // sets up the dialog.
    g_nTileInset = 20;
    CSkinDialog::OnInitDialog();
    SetWindowText("Simulations");
    m_btnRetour.AutoLoad(IDC_RETOUR, this);
    m_rtfView.LoadFromResource(IDR_OVERVIEW);
    for (int k = 1; k <= kTileCount; ++k)
        Tile(k).m_strCaption.LoadString(UINT(IDS_TITLE_FIRST + k - 1));
    // A static control reports STN_CLICKED only with SS_NOTIFY; without this the OnTile handlers
    // would not be called.
    for (int k = 1; k <= kTileCount; ++k)
        GetDlgItem(TileControl(k))->ModifyStyle(0, SS_NOTIFY);
    m_rtfView.SetBackgroundColor(FALSE, kPaneColor);
    // The focus goes to the first tab stop, "Retour".
    return TRUE;
}

// The overview takes the base id, so tile 3 loads IDR_OVERVIEW + 3.
void CCatalogDialog::ShowDescription(int k) { m_rtfView.LoadFromResource(UINT(IDR_OVERVIEW + k)); }

void CCatalogDialog::OnTile1() { ShowDescription(1); }
void CCatalogDialog::OnTile2() { ShowDescription(2); }
void CCatalogDialog::OnTile3() { ShowDescription(3); }
void CCatalogDialog::OnTile4() { ShowDescription(4); }
void CCatalogDialog::OnTile5() { ShowDescription(5); }
void CCatalogDialog::OnTile6() { ShowDescription(6); }
void CCatalogDialog::OnTile7() { ShowDescription(7); }
void CCatalogDialog::OnTile8() { ShowDescription(8); }
void CCatalogDialog::OnTile9() { ShowDescription(9); }
void CCatalogDialog::OnTile10() { ShowDescription(10); }
void CCatalogDialog::OnTile11() { ShowDescription(11); }
void CCatalogDialog::OnTile12() { ShowDescription(12); }
void CCatalogDialog::OnTile13() { ShowDescription(13); }
void CCatalogDialog::OnTile14() { ShowDescription(14); }
void CCatalogDialog::OnTile15() { ShowDescription(15); }

// IDSWITCH becomes the dialog's result, which tells the caller how it ended.
void CCatalogDialog::OnRetour() { EndDialog(IDSWITCH); }

// Calls CDialog by name to pass over CSkinDialog's handling.
UINT CCatalogDialog::OnNcHitTest(CPoint point) { return CDialog::OnNcHitTest(point); }
