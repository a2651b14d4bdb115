// How the single-line edit looks: the parent's colours, the selection, the
// blinking caret, the text kept inside the control and scrolled to the caret.
#include "tests/controls/text_control_fixture.h"

using EditPaint = TextControlTest;

namespace {

// The ink and the two brushes are three different colours, so a single pixel tells which answer
// painted it.
constexpr COLORREF kInk = RGB(200, 0, 0);
constexpr COLORREF kEditBrush = RGB(0, 160, 0);
constexpr COLORREF kStaticBrush = RGB(0, 0, 160);
constexpr RECT kEdit{10, 10, 110, 30};
// The client area, inside the one-pixel border.
constexpr RECT kInside{11, 11, 109, 29};

}  // namespace

TEST_F(EditPaint, TheParentsColoursPaintTheEditAndAReadOnlyOneAsksAsAStatic)
{
    const OwnedBrush edit(CreateSolidBrush(kEditBrush));
    const OwnedBrush passive(CreateSolidBrush(kStaticBrush));
    std::vector<std::pair<UINT, HWND>> requests;
    // Message and brush are captured by value because the handler runs after this call has
    // returned; only the shared request list is held by reference.
    const auto answer = [&](UINT message, HBRUSH brush) {
        On(message, [&requests, message, brush](HWND, WPARAM hdc, LPARAM control) {
            requests.emplace_back(message, reinterpret_cast<HWND>(control));
            SetTextColor(reinterpret_cast<HDC>(hdc), kInk);
            SetBkMode(reinterpret_cast<HDC>(hdc), TRANSPARENT);
            return LRESULT(reinterpret_cast<UINT_PTR>(brush));
        });
    };
    answer(WM_CTLCOLOREDIT, edit.get());
    answer(WM_CTLCOLORSTATIC, passive.get());
    const HWND hwnd = Control("EDIT", "Wxyz", WS_BORDER, kEdit);
    Show();
    ASSERT_FALSE(requests.empty());
    // Only the latest request is compared, so the number of repaints before it does not matter.
    EXPECT_EQ(requests.back(), std::make_pair(WM_CTLCOLOREDIT, hwnd));
    // The point (107, 27) lies near the far corner, away from the short text at the left, so it
    // shows the background brush.
    EXPECT_EQ(ScreenAt(kInside.right - 2, kInside.bottom - 2), kEditBrush);
    EXPECT_TRUE(HasColor(kInside, kInk));

    SendMessage(hwnd, EM_SETREADONLY, TRUE, 0);
    Show();
    EXPECT_EQ(requests.back(), std::make_pair(WM_CTLCOLORSTATIC, hwnd));
    EXPECT_EQ(ScreenAt(kInside.right - 2, kInside.bottom - 2), kStaticBrush);
}

TEST_F(EditPaint, WithoutAnAnswerTheEditUsesTheWindowColours)
{
    Control("EDIT", "Wxyz", WS_BORDER, kEdit);
    Show();
    EXPECT_EQ(ScreenAt(kInside.right - 2, kInside.bottom - 2), GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(HasColor(kInside, GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_F(EditPaint, TheSelectionShowsInTheHighlightColourWhileFocused)
{
    const HWND edit = Control("EDIT", "abc def", WS_BORDER, kEdit);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    Show();
    EXPECT_TRUE(HasColor(kInside, GetSysColor(COLOR_HIGHLIGHT)));
    // The selection itself is not changed here; losing the focus alone must remove the highlight.
    SetFocus(parent);
    Show();
    EXPECT_FALSE(HasColor(kInside, GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(EditPaint, TheCaretBlinksEveryHalfSecondAndOnlyWithTheFocus)
{
    const HWND edit = Control("EDIT", "", WS_BORDER, kEdit);
    SetFocus(edit);
    // Looks at the caret's column, at the quarter-seconds between the blinks.
    const RECT column{kInside.left + 2, kInside.top, kInside.left + 3, kInside.bottom};
    std::vector<bool> shown;
    // The first tick comes at 250 ms and each later one 500 ms after the last, so the samples fall
    // at 250, 750, 1250, 1750, 2250 and 2750 ms, midway between blinks.
    SetTimer(parent, 1, 250, nullptr);
    On(WM_TIMER, [&](HWND self, WPARAM, LPARAM) {
        UpdateWindow(edit);
        MSG msg;
        // The filter names a message number this test never posts and removes nothing; the call
        // only lets the window system show what UpdateWindow painted.
        PeekMessage(&msg, nullptr, WM_USER + 0x7000, WM_USER + 0x7000, PM_NOREMOVE);
        shown.push_back(HasColor(column, GetSysColor(COLOR_WINDOWTEXT)));
        KillTimer(self, 1);
        SetTimer(self, 1, 500, nullptr);
        // The focus leaves after the sample at 1750 ms. A caret still blinking would show again at
        // 2250 ms, so the fifth value, false, proves that it is gone.
        if (shown.size() == 4)
            SetFocus(self);
        return LRESULT(0);
    });
    // Ending at 3000 ms leaves room for the sixth sample but not for a seventh at 3250 ms.
    display.EndAt(3000);
    Play();
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false, false}));
}

TEST_F(EditPaint, TextStaysInsideTheControlAndScrollsToTheCaret)
{
    // The differing end letters make the scrolled view distinguishable from the start of the text,
    // which a run of equal letters might not.
    const std::string text = "a" + std::string(40, 'W') + "z";
    const HWND edit = Control("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, kEdit, 1);
    // The same text never scrolled, 30 pixels lower.
    Control("EDIT", text.c_str(), WS_BORDER | ES_AUTOHSCROLL, {kEdit.left, kEdit.top + 30, kEdit.right, kEdit.bottom + 30}, 2);
    // Compares each pixel with the one 30 rows lower in the second edit, skipping the leftmost
    // four columns because only the focused edit can show a caret there.
    const auto sameAsUnscrolled = [&] {
        // Beyond the caret's column at the start.
        for (LONG y = kInside.top; y < kInside.bottom; ++y)
            for (LONG x = kInside.left + 4; x < kInside.right; ++x)
                if (ScreenAt(x, y) != ScreenAt(x, y + 30))
                    return false;
        return true;
    };
    SetFocus(edit);
    display.Type(text);
    Play();
    Show();
    EXPECT_EQ(InkBounds({kEdit.right, 0, 320, kEdit.bottom}, kBack).right, 0) << "nothing drawn right of the edit";
    // The strip covers rows 30 to 39 and stops where the second edit begins, at row 40.
    EXPECT_EQ(InkBounds({0, kEdit.bottom, 320, kEdit.bottom + 10}, kBack).right, 0) << "nothing drawn below it";
    // The end of the text and the caret are in view.
    EXPECT_TRUE(HasColor({kInside.right - 12, kInside.top, kInside.right, kInside.bottom}, GetSysColor(COLOR_WINDOWTEXT)));
    // Shows that the comparison can fail, which gives the match after Home its meaning.
    EXPECT_FALSE(sameAsUnscrolled());

    display.Key(VK_HOME);
    Play();
    Show();
    EXPECT_TRUE(sameAsUnscrolled());
}
