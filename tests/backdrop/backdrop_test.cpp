// The backdrop on the real window system: its gradient read back as pixels,
// its place on the screen, the corner button's faces, and the button ending
// the running screen while the backdrop itself ignores the mouse.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "backdrop/backdrop_wnd.h"
#include "platform/afx/dialog.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/afx/msgmap.h"
#include "platform/afx/winapp.h"
#include "platform/afx/windc.h"
#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "resources/resource.h"
#include "tests/dialog/dialog_fixture.h"

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A memory DC with a bitmap of the screen's format selected, and the bitmap's pixels.
class CCanvas {
public:
    CCanvas(int nWidth, int nHeight)
    {
        CClientDC dcScreen(nullptr);
        m_dc.CreateCompatibleDC(&dcScreen);
        m_bitmap.CreateCompatibleBitmap(&dcScreen, nWidth, nHeight);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, nWidth, nHeight, RGB(1, 2, 3));
    }
    ~CCanvas() { m_dc.SelectObject(m_pOld); }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    CDC m_dc;

private:
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

// The rows of the gradient for a rectangle of the given height, painted
// into a canvas two pixels wide through the backdrop's own painter.
std::vector<COLORREF> GradientRows(CGradientWnd& wnd, int nHeight)
{
    CCanvas canvas(2, nHeight);
    const CRect rc(0, 0, 2, nHeight);
    wnd.PaintBackground(&canvas.m_dc, &rc);
    std::vector<COLORREF> rows;
    for (int y = 0; y < nHeight; ++y) {
        EXPECT_EQ(canvas.m_dc.GetPixel(0, y), canvas.m_dc.GetPixel(1, y)) << "row " << y << " spans the width";
        rows.push_back(canvas.m_dc.GetPixel(0, y));
    }
    return rows;
}

// Where the test program lies: screenshots go beside it, in the build tree.
std::string BuildDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

std::vector<COLORREF> Blues(std::initializer_list<int> blues)
{
    std::vector<COLORREF> rows;
    for (int b : blues)
        rows.push_back(RGB(0, 0, b));
    return rows;
}

// A running screen: a small dialog that raises itself and then the backdrop
// whenever the program becomes active, as the program's screens do.
class CScreenDialog : public CDialog {
public:
    CScreenDialog() { InitModalIndirect(DialogTest::Dialog({}, WS_VISIBLE | DS_MODALFRAME, {0, 0, 100, 60})); }
    // Runs once, at the first tick of a 50 ms timer, when given.
    std::function<void(CScreenDialog&)> m_onTick;
    int m_nActivations = 0;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_onTick)
            SetTimer(1, 50);
        return TRUE;
    }

protected:
    void OnTimer(UINT_PTR nIDEvent)
    {
        KillTimer(nIDEvent);
        m_onTick(*this);
    }
    void OnActivateApp(BOOL bActive, DWORD dwThreadID)
    {
        CDialog::OnActivateApp(bActive, dwThreadID);
        if (!bActive)
            return;
        ++m_nActivations;
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        g_pBackdrop->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScreenDialog, CDialog)
ON_WM_ACTIVATEAPP()
ON_WM_TIMER()
END_MESSAGE_MAP()

class Backdrop : public ::testing::Test {
protected:
    explicit Backdrop(SIZE screen = {1024, 768}) : display(screen), session(display) {}
    ~Backdrop() override
    {
        g_pBackdrop = nullptr;
        AfxDeleteTempObjects();
    }

    // Creates the backdrop and lets it paint.
    CBackdropWnd& Make()
    {
        backdrop = std::make_unique<CBackdropWnd>();
        g_pBackdrop = backdrop.get();
        Settle();
        return *backdrop;
    }

    // Runs what is ready and lets the window system show it.
    static void Settle()
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }
    // Plays the script through a plain message loop until the display ends the run.
    static void Run()
    {
        MSG msg;
        while (::GetMessage(&msg, nullptr, 0, 0)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    COLORREF ScreenAt(POINT pt) const { return display.ScreenPixels().Color(pt.x, pt.y); }
    // Screen point of a point of the backdrop's client area.
    POINT OnScreen(POINT client) const
    {
        backdrop->ClientToScreen(&client);
        return client;
    }
    CRect ButtonRect() const
    {
        CRect rc;
        backdrop->m_btnSwitch.GetWindowRect(&rc);
        return rc;
    }
    // Whether the button on screen shows the bitmap, pixel for pixel.
    ::testing::AssertionResult ShowsFace(UINT nBitmap) const
    {
        CBitmap face;
        face.LoadBitmap(nBitmap);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dc.SelectObject(&face);
        const CRect rc = ButtonRect();
        int nWrong = 0;
        for (int y = 0; y < rc.Height(); ++y)
            for (int x = 0; x < rc.Width(); ++x)
                nWrong += ScreenAt({rc.left + x, rc.top + y}) != dc.GetPixel(x, y) ? 1 : 0;
        dc.SelectObject(pOld);
        if (nWrong == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << nWrong << " pixels differ from bitmap " << nBitmap;
    }

    plat::MemoryDisplay display;
    plat::DisplaySession session;
    CWinApp app{"test"};
    std::unique_ptr<CBackdropWnd> backdrop;
};

class FullHdBackdrop : public Backdrop {
protected:
    FullHdBackdrop() : Backdrop({1920, 1080}) {}
};

}  // namespace

TEST_F(Backdrop, TheGradientFallsAlongAParabolaFromTheMiddleToBlackAtTheTop)
{
    CBackdropWnd& wnd = Make();
    ASSERT_EQ(GetSysColor(COLOR_ACTIVECAPTION), kNavy);

    EXPECT_EQ(GradientRows(wnd, 10), Blues({0, 47, 82, 108, 123, 128, 123, 108, 82, 47}));
    // An odd height's middle row lies between the two halves: it gets the base colour.
    EXPECT_EQ(GradientRows(wnd, 11), Blues({0, 47, 82, 108, 123, 128, 128, 123, 108, 82, 47}));
    EXPECT_EQ(GradientRows(wnd, 1), Blues({128})) << "a half-height of 0 divides nothing";
    EXPECT_EQ(GradientRows(wnd, 2), Blues({0, 128}));
}

TEST_F(Backdrop, BelowAHalfHeightOf510EachRowIsABandAndOnlyRowZeroIsBlack)
{
    const std::vector<COLORREF> rows = GradientRows(Make(), 1018);
    EXPECT_EQ(rows[0], kBlack);
    EXPECT_EQ(rows[1], RGB(0, 0, 128 - 128 * 508 * 508 / (509 * 509)));
    EXPECT_NE(rows[1], kBlack);
    EXPECT_EQ(rows[509], kNavy);
    EXPECT_EQ(rows[1017], rows[1]);
}

TEST_F(FullHdBackdrop, A1080RowScreenHasBandsOfTwoRowsWithBaseColourAcrossTheMiddle)
{
    CBackdropWnd& wnd = Make();
    const std::vector<COLORREF> rows = GradientRows(wnd, 1080);
    EXPECT_EQ(rows[0], kBlack);
    EXPECT_EQ(rows[1], kBlack);
    EXPECT_EQ(rows[540], kNavy);
    EXPECT_EQ(rows[541], kNavy);
    // Bands of two rows; each band's shade is that of its first row's distance from row 540.
    for (int y = 2; y < 1080; ++y) {
        const int t = std::abs((y & ~1) - 540);
        const int nBlue = 128 - 128 * t * t / (540 * 540);
        if (rows[size_t(y)] != RGB(0, 0, nBlue)) {
            ADD_FAILURE() << "row " << y << " has blue " << int(GetBValue(rows[size_t(y)])) << ", not " << nBlue;
            return;
        }
    }
    EXPECT_NE(rows[1079], kBlack) << "the lowest rows are dark but not black";

    // The screen shows the same rows, copied to the client area in one block
    // (the bottom rows fall under the border and are clipped).
    CRect rcClient;
    wnd.GetClientRect(&rcClient);
    for (int y = 0; y < rcClient.bottom; ++y)
        for (int x : {0, 700, int(rcClient.right) - 1})
            if (ScreenAt(OnScreen({x, y})) != rows[size_t(y)]) {
                ADD_FAILURE() << "screen differs at client (" << x << ", " << y << ")";
                return;
            }
}

TEST_F(Backdrop, TheWindowCoversTheScreenAsABorderedToolWindowAndIsEnabled)
{
    CBackdropWnd& wnd = Make();
    CRect rc;
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 1024, 768));
    EXPECT_EQ(wnd.GetExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    const DWORD dwStyle = WS_POPUP | WS_CLIPCHILDREN | WS_BORDER | WS_VISIBLE;
    EXPECT_EQ(wnd.GetStyle() & dwStyle, dwStyle);
    EXPECT_TRUE(wnd.IsWindowEnabled());
    EXPECT_EQ(wnd.GetParent(), nullptr);
    EXPECT_EQ(GetTopWindow(nullptr), wnd.m_hWnd);
    EXPECT_TRUE(wnd.m_bPaint);
}

TEST_F(Backdrop, TheCornerButtonShowsItsReleasedThenItsPressedFace)
{
    CBackdropWnd& wnd = Make();
    CRect rcClient;
    wnd.GetClientRect(&rcClient);
    const CRect rc = ButtonRect();
    EXPECT_EQ(CPoint(rc.left, rc.top), CPoint(OnScreen({rcClient.right - 50, rcClient.bottom - 50})));
    EXPECT_EQ(rc.Size(), CSize(36, 37));
    EXPECT_EQ(wnd.m_btnSwitch.GetDlgCtrlID(), int(IDC_SWITCH));
    EXPECT_EQ(wnd.m_btnSwitch.GetButtonStyle(), UINT(BS_OWNERDRAW));
    EXPECT_TRUE(ShowsFace(IDB_CORNER_UP));

    const POINT inside{rc.left + 18, rc.top + 18};
    display.Press(inside);
    Run();
    Settle();
    EXPECT_TRUE(ShowsFace(IDB_CORNER_DOWN));
    EXPECT_FALSE(ShowsFace(IDB_CORNER_UP)) << "the two faces differ";
    display.Release(inside);
    Run();
    Settle();
    EXPECT_TRUE(ShowsFace(IDB_CORNER_UP)) << "no focused face: the released one again";
}

TEST_F(Backdrop, TheCornerButtonEndsTheRunningScreenWithSwitch)
{
    CBackdropWnd& wnd = Make();
    const CRect rc = ButtonRect();
    CScreenDialog dialog;
    app.m_pMainWnd = &dialog;
    display.Pause(100).Click({rc.left + 5, rc.top + 5});
    EXPECT_EQ(dialog.DoModal(), IDSWITCH);
    EXPECT_EQ(IDSWITCH, 3);
    EXPECT_TRUE(wnd.m_bPaint);
    EXPECT_TRUE(wnd.IsWindowVisible());
    // As between two screens: the quit request of the ended main window is taken out first.
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    Settle();
    EXPECT_EQ(ScreenAt(OnScreen({512, 383})), GradientRows(wnd, 768)[383]) << "the gradient where the dialog was";
}

// A press of the button with no screen up, or with the screen hidden, changes nothing.
TEST_F(Backdrop, TheCornerButtonDoesNothingWithoutAVisibleMainWindow)
{
    CBackdropWnd& wnd = Make();
    const CRect rc = ButtonRect();
    const POINT inside{rc.left + 5, rc.top + 5};
    display.Click(inside);
    Run();
    EXPECT_TRUE(wnd.m_bPaint);

    CScreenDialog dialog;
    app.m_pMainWnd = &dialog;
    dialog.m_onTick = [](CScreenDialog& d) { d.ShowWindow(SW_HIDE); };
    display.Pause(100).Click(inside);
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), -1) << "the hidden screen ran on until the display ended the run";
    EXPECT_TRUE(wnd.m_bPaint);
}

TEST_F(Backdrop, AClickOnTheBackdropItselfDoesNothing)
{
    CBackdropWnd& wnd = Make();
    const CRect rc = ButtonRect();
    for (const POINT pt : {POINT{0, 0}, POINT{500, 400}, POINT{rc.left - 1, rc.top + 5}, POINT{1023, 767}})
        EXPECT_EQ(wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTNOWHERE) << pt.x << ", " << pt.y;
    EXPECT_EQ(CWnd::WindowFromPoint({rc.left + 5, rc.top + 5}), &wnd.m_btnSwitch);

    CScreenDialog dialog;
    app.m_pMainWnd = &dialog;
    bool bOnTop = false;
    dialog.m_onTick = [&](CScreenDialog& d) {
        bOnTop = GetTopWindow(nullptr) == d.m_hWnd;
    };
    display.Pause(10).Click({500, 20}).Click({20, 700});
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), -1) << "the screen ran on until the display ended the run";
    EXPECT_TRUE(bOnTop);
    EXPECT_TRUE(wnd.m_bPaint);
}

// Becoming active raises the screen, then the backdrop: the screen must stay
// above the backdrop, and the corner button must still take the mouse.
TEST_F(Backdrop, AfterActivationTheScreenStaysAboveAndTheCornerButtonStillEndsIt)
{
    CBackdropWnd& wnd = Make();
    const CRect rc = ButtonRect();
    CScreenDialog dialog;
    app.m_pMainWnd = &dialog;
    bool bOnTop = false;
    COLORREF crCentre = 0;
    dialog.m_onTick = [&](CScreenDialog& d) {
        Settle();
        bOnTop = GetTopWindow(nullptr) == d.m_hWnd;
        CRect rcDialog;
        d.GetWindowRect(&rcDialog);
        crCentre = ScreenAt(rcDialog.CenterPoint());
        EXPECT_TRUE(wnd.IsWindowEnabled()) << "the modal loop leaves the backdrop enabled";
        const std::string path = (std::filesystem::path(BuildDir()) / "backdrop_with_dialog.png").string();
        EXPECT_TRUE(display.WriteScreenshot(path)) << path;
    };
    display.Pause(10).LoseFocus().GainFocus().Pause(100).Click({rc.left + 5, rc.top + 5});
    EXPECT_EQ(dialog.DoModal(), IDSWITCH);
    EXPECT_GE(dialog.m_nActivations, 1);
    EXPECT_TRUE(bOnTop);
    EXPECT_EQ(crCentre, GetSysColor(COLOR_BTNFACE)) << "the dialog shows, not the gradient";
}

TEST_F(Backdrop, WithPaintingOffAnEraseLeavesTheTargetAsItWas)
{
    CBackdropWnd& wnd = Make();
    CCanvas canvas(1024, 768);
    CDC& dc = canvas.m_dc;
    const COLORREF crMark = RGB(200, 10, 10);
    dc.FillSolidRect(0, 0, 1024, 768, crMark);

    wnd.m_bPaint = FALSE;
    EXPECT_TRUE(wnd.SendMessage(WM_ERASEBKGND, WPARAM(dc.m_hDC)));
    for (const POINT pt : {POINT{0, 0}, POINT{512, 384}, POINT{1023, 767}})
        EXPECT_EQ(dc.GetPixel(pt), crMark);

    wnd.m_bPaint = TRUE;
    EXPECT_TRUE(wnd.SendMessage(WM_ERASEBKGND, WPARAM(dc.m_hDC)));
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack);
    EXPECT_EQ(dc.GetPixel(512, 384), kNavy);
}

TEST_F(Backdrop, ANewActiveCaptionColourShowsAtTheNextRepaint)
{
    CBackdropWnd& wnd = Make();
    const POINT middle = OnScreen({300, 384});
    ASSERT_EQ(ScreenAt(middle), kNavy);
    const int nIndex = COLOR_ACTIVECAPTION;
    const COLORREF crTeal = RGB(0, 128, 128);
    SetSysColors(1, &nIndex, &crTeal);
    wnd.Invalidate();
    Settle();
    const COLORREF crShown = ScreenAt(middle);
    SetSysColors(1, &nIndex, &kNavy);
    EXPECT_EQ(crShown, crTeal);
}

// The button's two faces belong to its object, which outlives the window like the backdrop's.
TEST_F(Backdrop, DestroyingTheWindowGivesBackItsHandlesAndTheObjectLivesOn)
{
    const std::size_t nBefore = plat::LiveHandleCount();
    const std::size_t nBitmapsBefore = plat::LiveHandleCount(plat::HandleKind::Bitmap);
    CBackdropWnd& wnd = Make();
    wnd.Invalidate();
    Settle();
    EXPECT_TRUE(wnd.DestroyWindow());
    AfxDeleteTempObjects();
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_btnSwitch.m_hWnd, nullptr);
    EXPECT_EQ(g_pBackdrop, &wnd);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Bitmap), nBitmapsBefore + 2);
    EXPECT_EQ(plat::LiveHandleCount(), nBefore + 2);
    backdrop.reset();
    EXPECT_EQ(plat::LiveHandleCount(), nBefore);
}
