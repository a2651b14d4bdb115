// The catalogue screen under the real window system on the memory display:
// its opening state, the tiles' clicks, the mouse on tiles and background,
// and the ways it ends.
#include "catalogue/catalog_dialog.h"

#include "platform/controls/static_control.h"
#include "platform/user/input.h"
#include "resources/resource.h"
#include "tests/catalogue/catalogue_fixture.h"

namespace {

// Expected at two sample points: just inside the dialog's corner and in the gap between tiles.
constexpr COLORREF kBeige = RGB(203, 189, 167);
constexpr COLORREF kPaneGrey = RGB(192, 192, 192);
constexpr int kTiles = 15;

// Tiles count from 1, so tile 1 is IDC_TILE_FIRST itself and tile 15 is IDC_TILE_FIRST + 14; the
// ids must stay consecutive.
int TileId(int k) { return IDC_TILE_FIRST + k - 1; }

// Whether the pane shows document 3899 + k, opening on the title of tile k.
void ExpectDescriptionOf(CProbedCatalogDialog& d, int k)
{
    const std::string strText = d.PaneText();
    EXPECT_EQ(strText, DocumentText(UINT(IDR_OVERVIEW + k))) << "tile " << k;
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with the title.
    EXPECT_EQ(strText.rfind(StringResource(UINT(IDS_TITLE_FIRST + k - 1)) + "\r\n", 0), 0u)
        << "tile " << k << "'s description opens on its title";
}

}  // namespace

TEST_F(CatalogueTest, OpensCentredOnTheOverviewInAGreyPaneWithItsCaptionsAndTheFocusOnRetour)
{
    // Any value other than 20 would do here: the check after opening then proves that opening the
    // dialog sets the inset, rather than finding it already right.
    g_nTileInset = 7;
    CProbedCatalogDialog dialog;
    dialog.At(50, [&](CProbedCatalogDialog& d) {
        Settle();
        EXPECT_EQ(g_nTileInset, 20);
        // 535 x 366 dialog units at 6 x 13 base units, centred on the 1024 x 768 screen.
        const CRect rcDialog = d.WindowRect();
        // 535 * 6 / 4 = 802.5 gives a width of 803 and 366 * 13 / 8 = 594.75 a height of 595; the
        // margins (1024 - 803) / 2 = 110.5 and (768 - 595) / 2 = 86.5 are cut to 110 and 86.
        EXPECT_EQ(rcDialog, CRect(110, 86, 913, 681));
        EXPECT_EQ(TextOf(d.m_hWnd), "Simulations");

        EXPECT_EQ(d.PaneText(), DocumentText(IDR_OVERVIEW));
        EXPECT_EQ(d.PaneText().rfind("Simulations de physique\r\n", 0), 0u);
        // Holds client coordinates first; each corner is then mapped to the screen in place, which
        // relies on left, top and right, bottom lying in memory as two POINTs.
        CRect rcPane;
        ::GetClientRect(::GetDlgItem(d.m_hWnd, IDC_DESCRIPTION), &rcPane);
        ::ClientToScreen(::GetDlgItem(d.m_hWnd, IDC_DESCRIPTION), reinterpret_cast<POINT*>(&rcPane.left));
        ::ClientToScreen(::GetDlgItem(d.m_hWnd, IDC_DESCRIPTION), reinterpret_cast<POINT*>(&rcPane.right));
        // More than half is asked, not all, because the glyphs cover some of the grey.
        EXPECT_GT(CountOf(rcPane, kPaneGrey), rcPane.Width() * rcPane.Height() / 2) << "the text lies on grey";

        EXPECT_EQ(ScreenAt(rcDialog.left + 2, rcDialog.top + 2), kBeige);
        const CRect rcTile1 = d.ScreenRect(TileId(1));
        EXPECT_EQ(ScreenAt(rcTile1.right + 10, rcTile1.bottom + 5), kBeige) << "between the tiles";

        // AutoLoad keeps the template's corner (498, 302) and takes the 44 x 46 picture's size.
        CRect rcRetour = d.ScreenRect(IDC_RETOUR);
        // Relative to the dialog, 498 * 6 / 4 = 747 and 302 * 13 / 8 = 490.75, rounded to 491;
        // adding 44 and 46 gives the far corner (791, 537).
        rcRetour.OffsetRect(-rcDialog.left, -rcDialog.top);
        EXPECT_EQ(rcRetour, CRect(747, 491, 791, 537));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(d.m_hWnd, IDC_RETOUR));

        for (int k = 1; k <= kTiles; ++k) {
            EXPECT_EQ(std::string(d.Tile(k).m_strCaption), StringResource(UINT(IDS_TITLE_FIRST + k - 1))) << k;
            // StringResource gives an empty string for a missing id, so the comparison above would
            // also pass with two empty strings; this rules that out.
            EXPECT_FALSE(d.Tile(k).m_strCaption.IsEmpty()) << k;
            EXPECT_EQ(d.Tile(k).m_hWnd, ::GetDlgItem(d.m_hWnd, TileId(k))) << "tile " << k << " is its control's";
            // Without SS_NOTIFY a static control sends its parent no click notification.
            EXPECT_TRUE(::GetWindowLong(::GetDlgItem(d.m_hWnd, TileId(k)), GWL_STYLE) & SS_NOTIFY) << k;
        }
        EXPECT_EQ(std::string(d.Tile(8).m_strCaption), "Tourbelin");
        Screenshot();
    });
    EXPECT_EQ(RunUntil(dialog, 100), IDOK);
}

TEST_F(CatalogueTest, EachTileClickedShowsItsOwnDescription)
{
    CProbedCatalogDialog dialog;
    // Tile k is clicked about 100 k ms after the start and checked 50 ms later.
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        // The pauses add up along the script, so a single probe schedules all the clicks and tile
        // k's falls at about 100 k ms.
        for (int k = 1; k <= kTiles; ++k)
            display.Pause(100).Click(d.Centre(TileId(k)));
    });
    // k is captured by value because the probes run inside RunUntil, after this loop has ended.
    for (int k = 1; k <= kTiles; ++k)
        dialog.At(UINT(100 * k + 50), [k](CProbedCatalogDialog& d) { ExpectDescriptionOf(d, k); });
    // The end at 1600 ms leaves room for the last check at 1550 ms.
    EXPECT_EQ(RunUntil(dialog, 100 * kTiles + 100), IDOK);
}

TEST_F(CatalogueTest, TheSameTileAgainShowsItsDescriptionOnce)
{
    CProbedCatalogDialog dialog;
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        // The clicks come at about 20 and 40 ms, well before the check at 100 ms. That check
        // compares the whole text, so a second copy appended to the first would fail it.
        display.Pause(20).Click(d.Centre(TileId(8))).Pause(20).Click(d.Centre(TileId(8)));
    });
    dialog.At(100, [](CProbedCatalogDialog& d) {
        ExpectDescriptionOf(d, 8);
        EXPECT_EQ(d.PaneText().rfind("Tourbelin\r\n", 0), 0u) << "tile 8 describes this program";
    });
    EXPECT_EQ(RunUntil(dialog, 150), IDOK);
}

TEST_F(CatalogueTest, NeitherADragOfTheBackgroundNorOfATileMovesTheDialogAndTheTilePressIsAClick)
{
    CProbedCatalogDialog dialog;
    // Declared outside the probes because the first one fills it and the later ones compare with
    // it; the reference stays valid since RunUntil returns only after the dialog has ended.
    CRect rcStart;
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        rcStart = d.WindowRect();
        const POINT ptBack{rcStart.left + 3, rcStart.top + 3};
        const POINT ptTile = d.Centre(TileId(3));
        // The background drag starts at about 10 ms and the tile press follows some 50 ms after
        // its release, so the check at 40 ms sees the effect of the first alone and the one at 120
        // ms that of both.
        display.Pause(10)
            .Press(ptBack)
            .MoveMouse({ptBack.x + 60, ptBack.y + 40})
            .MoveMouse({ptBack.x + 120, ptBack.y + 80})
            .Release({ptBack.x + 120, ptBack.y + 80})
            .Pause(50)
            .Press(ptTile)
            .MoveMouse({ptTile.x + 80, ptTile.y + 50})
            .MoveMouse({ptTile.x + 160, ptTile.y + 100})
            .Release({ptTile.x + 160, ptTile.y + 100});
    });
    dialog.At(40, [&](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.WindowRect(), rcStart) << "the background is not a caption";
        EXPECT_EQ(d.PaneText(), DocumentText(IDR_OVERVIEW)) << "the background is no tile";
    });
    dialog.At(120, [&](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.WindowRect(), rcStart);
        // The button was released 160 pixels right of and 100 below the tile's centre, yet the
        // press alone must have chosen tile 3.
        ExpectDescriptionOf(d, 3);
    });
    EXPECT_EQ(RunUntil(dialog, 150), IDOK);
}

TEST_F(CatalogueTest, EscapeEndsWithCancelAndRetourWithSwitchLeavingNoWindow)
{
    // Each way out has its own result, and neither is the IDOK with which RunUntil's closing probe
    // ends a dialog.
    const struct {
        const char* pszWay;
        bool bEscape;
        INT_PTR nResult;
    } aCases[] = {
        {"the Escape key", true, IDCANCEL},
        {"a click on Retour", false, IDSWITCH},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWay);
        CProbedCatalogDialog dialog;
        dialog.At(1, [&](CProbedCatalogDialog& d) {
            if (c.bEscape)
                display.Pause(10).Key(VK_ESCAPE);
            else
                display.Pause(10).Click(d.Centre(IDC_RETOUR));
        });
        // If the key or the click did nothing, the probe at 500 ms would end the dialog with IDOK
        // and fail this comparison instead of leaving the test waiting.
        EXPECT_EQ(RunUntil(dialog, 500), c.nResult);
        // With a null argument this asks for the topmost top-level window, so null means that none
        // at all is left.
        EXPECT_EQ(::GetTopWindow(nullptr), nullptr);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}
