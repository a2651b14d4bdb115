// The tip window: its place beside the cursor and on the screen, its look,
// and what ends its loop and what does not, with the dismissing input then
// handled as if there had been no tip.
#include "catalogue/tip_wnd.h"

#include <cstring>

#include "platform/afx/ddx.h"
#include "platform/afx/dc.h"
#include "platform/afx/windc.h"
#include "platform/base/handles.h"
#include "platform/controls/static_control.h"
#include "platform/user/input.h"
#include "platform/user/metrics.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/dialog/template_builder.h"

namespace {

// Runs the tip inside a modal dialog driven by scripted input and timed callbacks. Show keeps a
// message loop of its own, so a callback that calls ShowAt stays on the stack until the tip ends,
// and the later callbacks run from within that loop. Input must therefore be queued before ShowAt
// is called. m_bShown stays FALSE until Show returns, and the tip's window handle is null again by
// then.
constexpr COLORREF kPaleYellow = RGB(255, 255, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kLeftId = 10;
constexpr int kRightId = 11;
constexpr LPCSTR kText = "Une bulle d'aide";

// Counts the mouse moves that reach a window.
class CMoveCounter : public CWnd {
public:
    int m_nMoves = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEMOVE)
            ++m_nMoves;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A dialog with two clickable statics side by side and a tip; it counts
// the clicks of the left one and the moves that reach the right one.
class CTipHost : public CProbed<CDialog, CTipHost> {
public:
    CTipHost()
    {
        // SS_NOTIFY is what makes a static send STN_CLICKED to its parent. The rectangles are in
        // dialog units, so the tests ask Centre for pixels.
        InitModalIndirect(TemplateDialog({TemplateItem("static", kLeftId, SS_NOTIFY, {10, 10, 60, 40}, "Gauche"),
                                          TemplateItem("static", kRightId, SS_NOTIFY, {80, 10, 60, 40}, "Droite")},
                                         WS_VISIBLE, {0, 0, 150, 60}));
    }

    CTipWnd m_tip;
    CMoveCounter m_right;
    int m_nLeftClicks = 0;
    BOOL m_bShown = FALSE;

    // Shows the tip at the point and records what Show returned.
    void ShowAt(POINT pt) { m_bShown = m_tip.Show(pt.x, pt.y, kText); }
    CRect TipRect() const
    {
        CRect rc;
        ::GetWindowRect(m_tip.m_hWnd, &rc);
        return rc;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kRightId, m_right);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kLeftId && HIWORD(wParam) == STN_CLICKED)
            ++m_nLeftClicks;
        return CDialog::OnCommand(wParam, lParam);
    }
};

// The text's size as the tip measures it, on the screen in its default font.
CSize TextSize()
{
    // A null window gives a DC for the whole screen with the default font selected, so the
    // expected boxes follow whatever that font measures.
    CClientDC dc(nullptr);
    return dc.GetTextExtent(kText, int(std::strlen(kText)));
}

class TipWndTest : public CatalogueTest {
protected:
    ~TipWndTest() override
    {
        EXPECT_EQ(::GetTopWindow(nullptr), nullptr) << "no window is left";
    }
};

}  // namespace

TEST_F(TipWndTest, TheBoxEndsBesideTheCursorAndStaysOnTheScreenAtItsLeftRightAndTopEdges)
{
    const CSize text = TextSize();
    const int cx = ::GetSystemMetrics(SM_CXSCREEN);
    // The box is the text plus, on each side, one pixel of border and three of space: 2 * (1 + 3)
    // = 8. In height it is one of border and one of space: 2 * (1 + 1) = 4.
    const int cxBox = text.cx + 8;
    const int cyBox = text.cy + 4;
    // The box's right and bottom edges go 4 right of and 2 below the cursor: (600, 400) gives 604
    // and 402. Where that comes too near a screen edge the box is shifted whole: with the cursor
    // at y = 5 the bottom would be 7 and the top above 3, so the top is held at 3, and at cx - 1
    // the right edge falls back to cx - 3.
    const struct {
        const char* pszWhere;
        POINT ptCursor;
        CRect rcBox;
    } aCases[] = {
        {"inside the screen", {600, 400}, {600 - text.cx - 4, 400 - text.cy - 2, 604, 402}},
        {"near the left edge", {20, 400}, {3, 400 - text.cy - 2, 3 + cxBox, 402}},
        {"at the right edge", {cx - 1, 400}, {cx - 3 - cxBox, 400 - text.cy - 2, cx - 3, 402}},
        {"near the top", {600, 5}, {600 - text.cx - 4, 3, 604, 3 + cyBox}},
        {"in the top-left corner", {1, 1}, {3, 3, 3 + cxBox, 3 + cyBox}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhere);
        CTipHost host;
        host.At(10, [&](CTipHost& h) {
            // The press comes about 30 ms on, after the checks at 20 and 30, and ends the tip.
            display.Pause(30).Press(h.Centre(kLeftId)).Release(h.Centre(kLeftId));
            h.ShowAt(c.ptCursor);
        });
        host.At(20, [&](CTipHost& h) {
            EXPECT_EQ(h.TipRect(), c.rcBox);
            CRect rcClient;
            ::GetClientRect(h.m_tip.m_hWnd, &rcClient);
            EXPECT_EQ(rcClient.Size(), CSize(text.cx + 6, text.cy + 2)) << "inside a one-pixel border";
            EXPECT_EQ(TextOf(h.m_tip.m_hWnd), kText);
        });
        host.At(30, [&](CTipHost& h) {
            const CRect rc = h.TipRect();
            EXPECT_EQ(ScreenAt(rc.left, rc.top), kBlack);
            EXPECT_EQ(ScreenAt(rc.right - 1, rc.bottom - 1), kBlack);
            EXPECT_EQ(ScreenAt(rc.left + 1, rc.bottom - 2), kPaleYellow);
            const CRect rcInside(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
            EXPECT_GT(CountOf(rcInside, kBlack), 0) << "black text";
            EXPECT_GT(CountOf(rcInside, kPaleYellow), rcInside.Width() * rcInside.Height() / 2);
            // Three pixels of space lie between border and text, so the two columns next to the
            // left border hold background only.
            EXPECT_EQ(CountOf(CRect(rc.left + 1, rc.top + 1, rc.left + 3, rc.bottom - 1), kPaleYellow),
                      2 * rcInside.Height())
                << "the text is centred, clear of the sides";
        });
        EXPECT_EQ(RunUntil(host, 100), IDOK);
        EXPECT_TRUE(host.m_bShown);
        EXPECT_EQ(host.m_tip.m_hWnd, nullptr);
    }
}

TEST_F(TipWndTest, MovesInsideTheWindowUnderTheCursorKeepTheTipAndAMoveOntoAnotherEndsIt)
{
    CTipHost host;
    HWND hTip = nullptr;
    host.At(10, [&](CTipHost& h) {
        const POINT pt = h.Centre(kLeftId);
        // Both early moves, 20 pixels to either side of the centre, stay on the left static. The
        // move onto the right one comes at about 40 ms, between the checks at 30 and 60.
        display.Pause(10).MoveMouse({pt.x - 20, pt.y}).MoveMouse({pt.x + 20, pt.y + 10}).Pause(20).MoveMouse(
            h.Centre(kRightId));
        h.ShowAt(pt);
    });
    host.At(15, [&](CTipHost& h) { hTip = h.m_tip.m_hWnd; });
    host.At(30, [&](CTipHost& h) {
        EXPECT_NE(hTip, nullptr);
        EXPECT_EQ(h.m_tip.m_hWnd, hTip) << "the moves stayed over the left static";
        EXPECT_EQ(h.m_tip.m_pWndUnder->m_hWnd, ::GetDlgItem(h.m_hWnd, kLeftId));
        EXPECT_EQ(::GetWindow(hTip, GW_OWNER), h.m_hWnd) << "owned by the top-level window of the one under it";
    });
    host.At(60, [&](CTipHost& h) {
        EXPECT_EQ(h.m_tip.m_hWnd, nullptr);
        EXPECT_FALSE(::IsWindow(hTip));
        EXPECT_TRUE(h.m_bShown);
        EXPECT_EQ(h.m_tip.m_pWndUnder, nullptr) << "not kept beyond the tip";
        EXPECT_EQ(h.m_right.m_nMoves, 1) << "the move that ended the tip reached its window";
    });
    EXPECT_EQ(RunUntil(host, 100), IDOK);
}

TEST_F(TipWndTest, ALeftPressEndsTheTipAndStillClicksWhileARightPressAKeyOrASecondShowChangeNothing)
{
    CTipHost host;
    HWND hTip = nullptr;
    CRect rcTip;
    const std::size_t nHandlesBefore = plat::LiveHandleCount();
    // The count with the dialog up but no tip, which tells the tip's handles from the dialog's;
    // nHandlesBefore covers both once the dialog has gone.
    std::size_t nHandlesWithoutTip = 0;
    host.At(10, [&](CTipHost& h) {
        nHandlesWithoutTip = plat::LiveHandleCount();
        const POINT pt = h.Centre(kLeftId);
        // Escape would end the dialog with IDCANCEL if it reached the dialog manager, so the IDOK
        // below also shows that it did not.
        display.Pause(10)
            .Press(pt, plat::MouseButton::Right)
            .Release(pt, plat::MouseButton::Right)
            .Key(VK_SPACE)
            .Key(VK_ESCAPE)
            .Pause(20)
            .Press(pt)
            .Release(pt);
        h.ShowAt(pt);
    });
    host.At(15, [&](CTipHost& h) {
        hTip = h.m_tip.m_hWnd;
        rcTip = h.TipRect();
        // This call runs inside the first Show's loop and must return at once, leaving the window,
        // its place and its text as they are.
        EXPECT_FALSE(h.m_tip.Show(100, 100, "Une autre")) << "a tip is shown already";
        EXPECT_EQ(h.m_tip.m_hWnd, hTip);
        EXPECT_EQ(h.TipRect(), rcTip);
        EXPECT_EQ(TextOf(hTip), kText);
    });
    host.At(30, [&](CTipHost& h) {
        EXPECT_EQ(h.m_tip.m_hWnd, hTip) << "the right button and the keys leave the tip";
        EXPECT_EQ(h.m_nLeftClicks, 0);
    });
    host.At(60, [&](CTipHost& h) {
        EXPECT_EQ(h.m_tip.m_hWnd, nullptr);
        EXPECT_TRUE(h.m_bShown);
        EXPECT_EQ(h.m_nLeftClicks, 1) << "the press that ended the tip clicked the static";
        EXPECT_EQ(plat::LiveHandleCount(), nHandlesWithoutTip) << "the tip gave back all it took";
    });
    EXPECT_EQ(RunUntil(host, 100), IDOK);
    EXPECT_EQ(plat::LiveHandleCount(), nHandlesBefore);
}

TEST_F(TipWndTest, AQuitRequestEndsTheTipAndStaysForTheLoopOutside)
{
    CTipHost host;
    host.At(10, [](CTipHost& h) { h.ShowAt(h.Centre(kLeftId)); });
    display.EndAt(200);
    // Taking WM_QUIT from the queue uses it up, so it has to be passed on twice: from the tip's
    // loop to the dialog's, and from there to the caller of DoModal.
    EXPECT_EQ(host.DoModal(), -1) << "the dialog's loop met the quit request";
    EXPECT_TRUE(host.m_bShown);
    EXPECT_EQ(host.m_tip.m_hWnd, nullptr);
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "for the loop outside that one";
}
