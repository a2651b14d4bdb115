// The bitmap button: its faces loaded by number or by the button's text,
// its size taken from the released face, and the face shown for each state.
#include "platform/afx/bitmap_button.h"
#include "platform/afx/dc.h"
#include "resources/resource.h"
#include "tests/controls/control_fixture.h"

namespace {

constexpr POINT kCorner{20, 30};
constexpr UINT kSwitchId = 101;

// A pixel where two bitmap resources differ, and their colours there.
struct Difference {
    POINT at;
    COLORREF first;
    COLORREF second;
};

Difference FindDifference(UINT first, UINT second)
{
    CBitmap a;
    CBitmap b;
    a.LoadBitmap(first);
    b.LoadBitmap(second);
    CDC dcA;
    CDC dcB;
    dcA.CreateCompatibleDC(nullptr);
    dcB.CreateCompatibleDC(nullptr);
    CBitmap* oldA = dcA.SelectObject(&a);
    CBitmap* oldB = dcB.SelectObject(&b);
    BITMAP size{};
    a.GetBitmap(&size);
    Difference found{{-1, -1}, 0, 0};
    for (int y = 0; y < size.bmHeight && found.at.x < 0; ++y)
        for (int x = 0; x < size.bmWidth && found.at.x < 0; ++x)
            if (dcA.GetPixel(x, y) != dcB.GetPixel(x, y))
                found = {{x, y}, dcA.GetPixel(x, y), dcB.GetPixel(x, y)};
    dcA.SelectObject(oldA);
    dcB.SelectObject(oldB);
    return found;
}

SIZE WindowSize(HWND hwnd)
{
    RECT r;
    ::GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

class BitmapButtons : public ControlTest {
protected:
    // A released face, then a pressed one, shown where the two bitmaps differ.
    void ExpectFaces(HWND hwnd, UINT released, UINT pressed)
    {
        const Difference d = FindDifference(released, pressed);
        ASSERT_GE(d.at.x, 0) << "the two faces are alike";
        const POINT inside{kCorner.x + d.at.x, kCorner.y + d.at.y};
        Settle();
        EXPECT_EQ(ScreenAt(inside.x, inside.y), d.first);
        display.Press(inside);
        Run();
        Settle();
        EXPECT_EQ(ScreenAt(inside.x, inside.y), d.second);
        display.Release(inside);
        Run();
        Settle();
        EXPECT_EQ(ScreenAt(inside.x, inside.y), d.first);  // focused now, with no focus face
        EXPECT_EQ(::GetFocus(), hwnd);
        EXPECT_EQ(parent.commands.size(), 1u);
    }
};

TEST_F(BitmapButtons, LoadBitmapsAndSizeToContentKeepTheCorner)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("INFO", WS_VISIBLE | BS_OWNERDRAW, {kCorner.x, kCorner.y, kCorner.x + 10, kCorner.y + 10},
                              &parent, kSwitchId));
    ASSERT_TRUE(button.LoadBitmaps(IDB_CORNER_UP, IDB_CORNER_DOWN));
    button.SizeToContent();
    EXPECT_EQ(WindowSize(button.m_hWnd).cx, 36);
    EXPECT_EQ(WindowSize(button.m_hWnd).cy, 37);
    RECT r;
    button.GetWindowRect(&r);
    EXPECT_EQ(r.left, kCorner.x);
    EXPECT_EQ(r.top, kCorner.y);
    ExpectFaces(button.m_hWnd, IDB_CORNER_UP, IDB_CORNER_DOWN);
}

TEST_F(BitmapButtons, AutoLoadTakesTheFacesNamedByTheText)
{
    Make("BUTTON", "Retour", WS_TABSTOP | BS_OWNERDRAW, {kCorner.x, kCorner.y, kCorner.x + 32, kCorner.y + 59},
         IDC_RETOUR);
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(IDC_RETOUR, &parent));
    EXPECT_EQ(CWnd::FromHandlePermanent(button.m_hWnd), &button);
    EXPECT_EQ(WindowSize(button.m_hWnd).cx, 44);
    EXPECT_EQ(WindowSize(button.m_hWnd).cy, 46);

    // The released face, loaded by its name, is what the screen shows.
    CBitmap released;
    ASSERT_TRUE(released.LoadBitmap("RETOURU"));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&released);
    Settle();
    int differing = 0;
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 44; ++x)
            differing += ScreenAt(kCorner.x + x, kCorner.y + y) != dc.GetPixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(dc.GetPixel(0, 0), dc.GetPixel(22, 23));  // a picture, not a flat fill
    dc.SelectObject(old);
}

TEST_F(BitmapButtons, AutoLoadFailsWithoutAReleasedFace)
{
    Make("BUTTON", "Nulle", BS_OWNERDRAW, {kCorner.x, kCorner.y, kCorner.x + 32, kCorner.y + 59}, 300);
    CBitmapButton button;
    EXPECT_FALSE(button.AutoLoad(300, &parent));
    EXPECT_EQ(WindowSize(button.m_hWnd).cx, 32);  // left as the template made it
    Settle();                                       // and drawing nothing fails nothing
}

TEST_F(BitmapButtons, ADisabledButtonWithoutADisabledFaceShowsTheReleasedOne)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("INFO", WS_VISIBLE | BS_OWNERDRAW, {kCorner.x, kCorner.y, kCorner.x + 10, kCorner.y + 10},
                              &parent, kSwitchId));
    button.LoadBitmaps(IDB_CORNER_UP, IDB_CORNER_DOWN);
    button.SizeToContent();
    button.EnableWindow(FALSE);
    const Difference d = FindDifference(IDB_CORNER_UP, IDB_CORNER_DOWN);
    Settle();
    EXPECT_EQ(ScreenAt(kCorner.x + d.at.x, kCorner.y + d.at.y), d.first);
    // With a disabled face loaded (here the pressed bitmap) that one shows.
    button.LoadBitmaps(IDB_CORNER_UP, IDB_CORNER_DOWN, 0, IDB_CORNER_DOWN);
    button.Invalidate(FALSE);
    Settle();
    EXPECT_EQ(ScreenAt(kCorner.x + d.at.x, kCorner.y + d.at.y), d.second);
}
