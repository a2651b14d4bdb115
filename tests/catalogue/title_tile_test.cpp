// The picture tile: its frame, well, caption and centred picture read back
// from the screen, and its hover timer and tip on the catalogue's own tiles.
#include "catalogue/title_tile.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/afx/ddx.h"
#include "platform/controls/static_control.h"
#include "platform/gdi/gdi.h"
#include "resources/resource.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/dialog/template_builder.h"

namespace {

// Checks the tile in two settings. The drawing tests put one tile in a small dialog, with or
// without a caption, and compare single pixels, whole bitmaps and the caption's extent on the
// screen with positions worked out from an inset of 20. The hover tests use the catalogue dialog:
// scripted moves start or restart a tile's timer, and callbacks placed on either side of its 550
// ms look at the timer and the tip window. The script's pauses and the callbacks' times must be
// changed together, since the checks rely on falling between two events.
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kLight = RGB(223, 223, 223);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(127, 127, 127);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTileId = 50;

// A dialog holding one tile: a bitmap static of the given size in dialog
// units, showing bitmap resource nBitmap, that reports its clicks.
class CTileHost : public CProbed<CDialog, CTileHost> {
public:
    CTileHost(WORD nBitmap, SIZE units)
    {
        plat::DialogItemTemplate item = TemplateItem("static", kTileId, SS_BITMAP | SS_CENTERIMAGE | SS_NOTIFY,
                                                     {10, 10, units.cx, units.cy});
        // The resource number takes the place of the item's text, and an SS_BITMAP static loads
        // the bitmap of that number.
        item.m_nTextOrdinal = nBitmap;
        InitModalIndirect(TemplateDialog({item}, WS_VISIBLE, {0, 0, units.cx + 20, units.cy + 20}));
    }

    CTitleTile m_tile;

    // The tile's client rectangle on the screen.
    CRect TileRect() const { return CRect(ScreenRect(kTileId)); }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kTileId, m_tile);
    }
};

class TitleTileTest : public CatalogueTest {
protected:
    // g_nTileInset is a global that outlives a test, so it is set before and put back after each
    // one. The offsets 21 and 22 used below follow from it.
    TitleTileTest() { g_nTileInset = 20; }
    ~TitleTileTest() override { g_nTileInset = 20; }

    // Whether the screen at origin shows bitmap nBitmap pixel for pixel.
    bool ShowsBitmap(POINT origin, WORD nBitmap) const
    {
        CBitmap bitmap;
        bitmap.LoadBitmap(nBitmap);
        BITMAP bm{};
        bitmap.GetBitmap(&bm);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        int nWrong = 0;
        for (int y = 0; y < bm.bmHeight; ++y)
            for (int x = 0; x < bm.bmWidth; ++x)
                nWrong += dc.GetPixel(x, y) == ScreenAt(origin.x + x, origin.y + y) ? 0 : 1;
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        dc.SelectObject(pOld);
        return nWrong == 0;
    }
    // The columns of the band's pixels that are not the tile's grey, as (first, last); (-1, -1) if none.
    std::pair<int, int> InkColumns(const CRect& rcTile, int nTop) const
    {
        std::pair<int, int> columns{-1, -1};
        // The two outermost pixels at the sides and the bottom belong to the frame and would
        // otherwise count as ink.
        for (int y = rcTile.top + nTop; y < rcTile.bottom - 2; ++y)
            for (int x = rcTile.left + 2; x < rcTile.right - 2; ++x)
                if (ScreenAt(x, y) != kFace) {
                    const int dx = x - rcTile.left;
                    // -1 means nothing found yet. It has to be tested for here, as min would keep
                    // it, while max below drops it by itself.
                    columns.first = columns.first < 0 ? dx : std::min(columns.first, dx);
                    columns.second = std::max(columns.second, dx);
                }
        return columns;
    }
};

}  // namespace

TEST_F(TitleTileTest, FramesTheWellCentresThePictureAndCentresTheCaptionInTheBottomBand)
{
    const struct {
        const char* pszWhat;
        WORD nBitmap;
        SIZE units;
        int cxPicture;
        int cyPicture;
    } aCases[] = {
        // 93 x 104 pixels of well: the picture fills its inside.
        {"a catalogue tile", IDB_TILE_FIRST, {90, 90}, 91, 102},
        // 48 x 39 pixels of well around 3 x 3: the odd halves are cut toward the top left.
        {"a small picture", IDB_PARTICLE, {60, 50}, 3, 3},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CTileHost host(c.nBitmap, c.units);
        host.At(1, [](CTileHost& h) {
            h.m_tile.m_strCaption = "Balancier";
            // Setting the string draws nothing, so the tile is invalidated too and has repainted
            // by the check at 30 ms.
            h.m_tile.Invalidate(FALSE);
        });
        host.At(30, [&](CTileHost& h) {
            const CRect rc = h.TileRect();
            const int W = rc.Width();
            const int H = rc.Height();
            const auto At = [&](int x, int y) { return ScreenAt(rc.left + x, rc.top + y); };
            // The two-pixel raised frame, then the well's outer rectangle (21, 21, W - 21, H - 21).
            const struct {
                int x;
                int y;
                COLORREF cr;
            } aPoints[] = {
                {0, 0, kLight},          {W - 1, 0, kBlack},      {0, H - 1, kBlack},
                {W - 1, H - 1, kBlack},  {1, 1, kWhite},          {W - 2, H - 2, kShadow},
                {2, 2, kFace},           {20, 20, kFace},         {21, 21, kShadow},
                {W - 22, 21, kWhite},    {21, H - 22, kWhite},    {W - 22, H - 22, kWhite},
                {W - 21, H - 21, kFace},
            };
            // The raised frame is light at the top left and dark at the bottom right; the sunken
            // well is shadow at the top left and white at the bottom right. Right and bottom edges
            // are exclusive, so the well's last column is W - 22, and W - 21 is face again.
            for (const auto& p : aPoints)
                EXPECT_EQ(At(p.x, p.y), p.cr) << "at (" << p.x << ", " << p.y << ")";

            // The tile of 90 x 90 units is 135 x 146 pixels, so its picture starts at 21 + (93 -
            // 91) / 2 = 22. For the small one 48 - 3 = 45 halves to 22 and x is 43, while y is 21
            // + 36 / 2 = 39.
            const int x = 21 + (W - 42 - c.cxPicture) / 2;
            const int y = 21 + (H - 42 - c.cyPicture) / 2;
            EXPECT_TRUE(ShowsBitmap({rc.left + x, rc.top + y}, c.nBitmap));
            // The large picture is exactly W - 44 = 91 wide and fills the well, so only the small
            // one has grey beside it.
            if (c.cxPicture < W - 44) {
                EXPECT_EQ(At(x - 1, y), kFace);
                EXPECT_EQ(At(x + c.cxPicture, y + c.cyPicture - 1), kFace);
            }

            // The caption's ink lies in the band (0, H - 20, W, H), centred.
            const auto [nFirst, nLast] = InkColumns(rc, H - 20);
            EXPECT_GE(nFirst, 2) << "the caption is drawn";
            // nFirst is the gap on the left and W - 1 - nLast the one on the right: in a width of
            // 135, ink from 40 to 94 leaves 40 on both sides.
            EXPECT_LE(std::abs(nFirst - (W - 1 - nLast)), 2) << nFirst << " and " << nLast;
            EXPECT_GT(CountOf(CRect(rc.left, rc.bottom - 20, rc.right, rc.bottom), kBlack), 0) << "in black";
            // The well ends just above row H - 21 and the band starts at H - 20, which leaves this
            // single row between them.
            const CRect rcAbove(rc.left + 2, rc.bottom - 21, rc.right - 2, rc.bottom - 20);
            EXPECT_EQ(CountOf(rcAbove, kFace), rcAbove.Width()) << "no ink between the well and the band";
        });
        EXPECT_EQ(RunUntil(host, 50), IDOK);
    }
}

TEST_F(TitleTileTest, AnEmptyCaptionLeavesTheBandGreyAndStillDrawsFrameAndPicture)
{
    CTileHost host(IDB_TILE_FIRST + 4, {90, 90});
    host.At(30, [&](CTileHost& h) {
        const CRect rc = h.TileRect();
        const CRect rcBand(rc.left + 2, rc.bottom - 20, rc.right - 2, rc.bottom - 2);
        EXPECT_EQ(CountOf(rcBand, kFace), rcBand.Width() * rcBand.Height());
        EXPECT_EQ(ScreenAt(rc.left, rc.top), kLight);
        EXPECT_EQ(ScreenAt(rc.left + 21, rc.top + 21), kShadow);
        EXPECT_TRUE(ShowsBitmap({rc.left + 22, rc.top + 22}, IDB_TILE_FIRST + 4));
    });
    EXPECT_EQ(RunUntil(host, 50), IDOK);
}

// The hover timer on the catalogue's own tiles, which have tip strings.
TEST_F(TitleTileTest, MovesPushTheTipBackTo550MsAfterTheLastAndItShowsTheTilesStringAtTheCursor)
{
    CProbedCatalogDialog dialog;
    POINT ptLast{};
    HWND hTip = nullptr;
    // Moves at about 100, 400 and 700 ms; then, with the tip up, one more
    // move over the tile whose timer finds the tip already shown; then a click.
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        ptLast = d.InTile(3, 50, 50);
        // The tip is due at 700 + 550 = 1250 ms, hence the checks at 1230 and 1280; counted from
        // the first move it would come at 650. The fourth move, at 1400, sets the timer again for
        // 1950, before the check at 2000, and the click comes at 2200.
        display.Pause(100)
            .MoveMouse(d.InTile(3, 30, 30))
            .Pause(300)
            .MoveMouse(d.InTile(3, 40, 40))
            .Pause(300)
            .MoveMouse(ptLast)
            .Pause(700)
            .MoveMouse({ptLast.x + 5, ptLast.y})
            .Pause(800)
            .Click({d.WindowRect().left + 3, d.WindowRect().top + 3});
    });
    dialog.At(1230, [](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.TipOf(3), nullptr) << "550 ms after the last move, not the first";
        EXPECT_NE(d.Tile(3).m_nTimer, 0u);
    });
    dialog.At(1280, [&](CProbedCatalogDialog& d) {
        hTip = d.TipOf(3);
        ASSERT_NE(hTip, nullptr);
        EXPECT_EQ(d.Tile(3).m_nTimer, 0u);
        EXPECT_EQ(TextOf(hTip), StringResource(IDC_TILE_FIRST + 2));
        RECT rcTip{};
        ::GetWindowRect(hTip, &rcTip);
        EXPECT_EQ(rcTip.right, ptLast.x + 4);
        EXPECT_EQ(rcTip.bottom, ptLast.y + 2);
        Screenshot("_tip");
    });
    dialog.At(2000, [&](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.TipOf(3), hTip) << "the same tip stays: the second timer opened none";
        EXPECT_EQ(d.Tile(3).m_nTimer, 0u) << "the second timer fired";
    });
    dialog.At(2350, [](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.TipOf(3), nullptr);
        EXPECT_EQ(d.PaneText(), DocumentText(IDR_OVERVIEW)) << "the click went to the background";
    });
    EXPECT_EQ(RunUntil(dialog, 2400), IDOK);
}

TEST_F(TitleTileTest, LeavingTheTileBeforeTheTimerFiresShowsNoTip)
{
    CProbedCatalogDialog dialog;
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        display.Pause(100).MoveMouse(d.InTile(4, 40, 40)).Pause(300).MoveMouse(
            {d.WindowRect().left + 3, d.WindowRect().top + 3});
    });
    // Leaving at 400 ms does not stop the timer, which is still pending now. It runs out at about
    // 650 and opens nothing, as the cursor is elsewhere.
    dialog.At(600, [](CProbedCatalogDialog& d) { EXPECT_NE(d.Tile(4).m_nTimer, 0u); });
    for (UINT nTime : {700u, 1500u})
        dialog.At(nTime, [](CProbedCatalogDialog& d) {
            EXPECT_EQ(d.TipOf(4), nullptr);
            EXPECT_EQ(d.Tile(4).m_nTimer, 0u);
        });
    EXPECT_EQ(RunUntil(dialog, 1600), IDOK);
}

TEST_F(TitleTileTest, APressWhileTheTipIsPendingCancelsItAndIsReportedAsAClick)
{
    CProbedCatalogDialog dialog;
    dialog.At(1, [&](CProbedCatalogDialog& d) {
        const POINT pt = d.InTile(2, 40, 40);
        // The press at 400 ms comes well before the timer would run out at 650.
        display.Pause(100).MoveMouse(pt).Pause(300).Press(pt).Release(pt);
    });
    for (UINT nTime : {700u, 1500u})
        dialog.At(nTime, [](CProbedCatalogDialog& d) {
            EXPECT_EQ(d.TipOf(2), nullptr);
            EXPECT_EQ(d.PaneText(), DocumentText(IDR_OVERVIEW + 2));
        });
    EXPECT_EQ(RunUntil(dialog, 1600), IDOK);
}
