// The raised button under the real window system, dressed as the skinned
// dialog dresses its push buttons: the bevel's rings and the caption read
// back from the screen when released, pressed by the mouse and disabled, and
// the object's end with its window.
#include <array>
#include <vector>

#include "platform/afx/internal/tempmap.h"
#include "platform/base/handles.h"
#include "skin/raised_button.h"
#include "tests/skin/skinned_parent.h"

namespace {

// Right and bottom are exclusive, so the button is 100 by 30 pixels. The same numbers place the
// control, address its pixels in At and aim the mouse.
constexpr RECT kButton{20, 20, 120, 50};
constexpr int kWidth = kButton.right - kButton.left;
constexpr int kHeight = kButton.bottom - kButton.top;
constexpr POINT kCentre{70, 35};
constexpr int kId = 2;

constexpr COLORREF kYellow = RGB(255, 255, 0);

// Counts its own end, to show who deleted it.
class CWatchedButton : public CRaisedButton {
public:
    CWatchedButton(BOOL bAutoDelete, int& nDeleted) : CRaisedButton(bAutoDelete), m_nDeleted(nDeleted) {}
    ~CWatchedButton() override { ++m_nDeleted; }

private:
    // Refers to a counter of the test, which must outlive the button: the destructor writes to it
    // and the test reads it once the object is gone.
    int& m_nDeleted;
};

}  // namespace

class RaisedButton : public SkinnedControlTest {
protected:
    // A plain push button turned into a raised one as the skinned dialog does.
    HWND Dress(CRaisedButton* pButton)
    {
        const HWND hwnd = MakeOnSkin("BUTTON", "&Terminer", BS_PUSHBUTTON, kButton, kId);
        // BS_PUSHBUTTON is 0 in the type bits, so adding BS_OWNERDRAW with nothing removed gives
        // exactly the owner-drawn type. No object is attached yet, so FromHandle hands out a
        // temporary CWnd.
        CWnd::FromHandle(hwnd)->ModifyStyle(0, BS_OWNERDRAW);
        EXPECT_TRUE(pButton->SubclassDlgItem(kId, &skin));
        Settle();
        return hwnd;
    }

    // The button's pixels, row by row.
    std::vector<COLORREF> Image() const
    {
        std::vector<COLORREF> image;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image.push_back(At(x, y));
        return image;
    }
    COLORREF At(int x, int y) const { return ScreenAt(kButton.left + x, kButton.top + y); }
    int CaptionPixels(COLORREF cr) const { return CountOf(kButton, cr); }
};

TEST_F(RaisedButton, RingsFaceAndCaptionFollowTheState)
{
    enum class State { Released, Pressed, Disabled };
    struct Ring {
        COLORREF crTopLeft;
        COLORREF crBottomRight;
    };
    struct Case {
        const char* name;
        State state;
        COLORREF crFace;
        std::array<Ring, 3> rings;  // outermost first
        COLORREF crCaption;
    };
    // Released, the light shades are at the top left and the strongest contrast is in the outer
    // ring: 128 x 1.3 gives 166 against 128 x 0.7, which gives 89. Pressed, light and dark change
    // sides and the strongest pair moves to the inner ring. Disabled, the rings are shaded from
    // the already faded face: 170 x 1.3 = 221.
    const Case aCases[] = {
        {"released",
         State::Released,
         RGB(0, 128, 128),
         {{{RGB(0, 166, 166), RGB(0, 89, 89)},
           {RGB(0, 153, 153), RGB(0, 102, 102)},
           {RGB(0, 140, 140), RGB(0, 115, 115)}}},
         kYellow},
        {"pressed",
         State::Pressed,
         RGB(0, 128, 128),
         {{{RGB(0, 115, 115), RGB(0, 140, 140)},
           {RGB(0, 102, 102), RGB(0, 153, 153)},
           {RGB(0, 89, 89), RGB(0, 166, 166)}}},
         kYellow},
        {"disabled",
         State::Disabled,
         RGB(142, 170, 155),
         {{{RGB(184, 221, 201), RGB(99, 118, 108)},
           {RGB(170, 204, 186), RGB(113, 136, 124)},
           {RGB(156, 187, 170), RGB(127, 153, 139)}}},
         RGB(219, 209, 116)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = Dress(new CRaisedButton(TRUE));
        if (c.state == State::Pressed) {
            display.Press(kCentre);
            Run();
        } else if (c.state == State::Disabled) {
            ::EnableWindow(hwnd, FALSE);
            Settle();
        }
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "ring " << i + 1);
            const COLORREF crTopLeft = c.rings[std::size_t(i)].crTopLeft;
            const COLORREF crBottomRight = c.rings[std::size_t(i)].crBottomRight;
            // Ring i lies i pixels in from the edge, so ring 0 ends at column 99 and row 29, ring
            // 2 at 97 and 27. The corners where the two colours meet, top right and bottom left,
            // belong to the bottom-right colour.
            const int nRight = kWidth - 1 - i;
            const int nBottom = kHeight - 1 - i;
            EXPECT_EQ(At(i, i), crTopLeft) << RgbText(At(i, i));
            EXPECT_EQ(At(kWidth / 2, i), crTopLeft) << RgbText(At(kWidth / 2, i));
            EXPECT_EQ(At(i, kHeight / 2), crTopLeft) << RgbText(At(i, kHeight / 2));
            EXPECT_EQ(At(nRight, kHeight / 2), crBottomRight) << RgbText(At(nRight, kHeight / 2));
            EXPECT_EQ(At(kWidth / 2, nBottom), crBottomRight) << RgbText(At(kWidth / 2, nBottom));
            EXPECT_EQ(At(nRight, i), crBottomRight) << "top-right corner " << RgbText(At(nRight, i));
            EXPECT_EQ(At(i, nBottom), crBottomRight) << "bottom-left corner " << RgbText(At(i, nBottom));
        }
        EXPECT_EQ(At(3, 3), c.crFace) << RgbText(At(3, 3));
        EXPECT_EQ(At(kWidth - 4, kHeight - 4), c.crFace);
        EXPECT_GT(CaptionPixels(c.crCaption), 0);
        if (c.crCaption != kYellow) {
            EXPECT_EQ(CaptionPixels(kYellow), 0);
        }
        // The button stays held down while its pixels are read. Releasing it before its window is
        // destroyed keeps the press out of the next case.
        if (c.state == State::Pressed) {
            display.Release(kCentre);
            Run();
        }
        ::DestroyWindow(hwnd);
    }
}

TEST_F(RaisedButton, ThePressMovesTheCaptionOnePixelAndTheReleaseRaisesItAgain)
{
    Dress(new CRaisedButton(TRUE));
    const std::vector<COLORREF> released = Image();
    // Without caption pixels the face would be flat, and a flat face equals itself shifted, so the
    // comparison below would prove nothing.
    ASSERT_GT(CaptionPixels(kYellow), 0);

    display.Press(kCentre);
    Run();
    // Inside the rings the pressed face is the released one moved right and down.
    const std::vector<COLORREF> pressed = Image();
    ASSERT_NE(pressed, released);
    // The face spans columns 3 to 96 and rows 3 to 26. The source stops one short, at 95 and 25,
    // so that the shifted pixel never lands on a ring.
    for (int y = 3; y < kHeight - 4; ++y)
        for (int x = 3; x < kWidth - 4; ++x)
            ASSERT_EQ(pressed[std::size_t((y + 1) * kWidth + x + 1)], released[std::size_t(y * kWidth + x)])
                << x << ", " << y;

    display.Release(kCentre);
    Run();
    EXPECT_EQ(Image(), released);
}

TEST_F(RaisedButton, AParentWithoutAFontLeavesTheCaptionInTheDefaultOne)
{
    // Set before Dress, so that the parent is without a font from the moment the button is
    // attached.
    skin.m_bHasFont = FALSE;
    Dress(new CRaisedButton(TRUE));
    EXPECT_GT(CaptionPixels(kYellow), 0);
}

TEST_F(RaisedButton, AnAutoDeletingButtonEndsWithItsWindowAndLeavesNoHandle)
{
    for (const BOOL bAutoDelete : {TRUE, FALSE}) {
        SCOPED_TRACE(bAutoDelete ? "auto-delete" : "owned by the test");
        const std::size_t nHandles = plat::LiveHandleCount();
        int nDeleted = 0;
        auto* pButton = new CWatchedButton(bAutoDelete, nDeleted);
        const HWND hwnd = Dress(pButton);
        display.Click(kCentre);
        Run();
        ::DestroyWindow(hwnd);
        // Dress fetched a temporary CWnd, so the temporary maps are emptied before counting. With
        // FALSE the button object is still alive at the count: its handles must go with the window
        // and cannot wait for the destructor.
        AfxDeleteTempObjects();
        EXPECT_EQ(plat::LiveHandleCount(), nHandles);
        if (bAutoDelete) {
            EXPECT_EQ(nDeleted, 1);
        } else {
            EXPECT_EQ(nDeleted, 0);
            // The pointer may be used in this branch alone; with auto-delete the object has
            // already deleted itself.
            EXPECT_EQ(pButton->m_hWnd, nullptr);
            delete pButton;
        }
    }
}
