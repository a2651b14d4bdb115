// The up-down arrows: the change each arrow proposes follows the range,
// the parent lets or stops it, the position wraps or stops at the ends,
// and an arrow held down repeats on the window timers.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/controls/edit_control.h"
#include "platform/controls/static_control.h"
#include "platform/user/dialog.h"
#include "tests/controls/control_fixture.h"

namespace {

// Side by side, the two arrows meet at x = 85, halfway between 70 and 100: a click at 77 lands on
// the left one, at 92 on the right one.
constexpr RECT kSpin{70, 31, 100, 44};
constexpr POINT kLeftArrow{77, 37};
constexpr POINT kRightArrow{92, 37};
constexpr int kId = 1004;

LRESULT Send(HWND spin, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(spin, message, wParam, lParam);
}

// The 32-bit message keeps the sign and the full value, so a position of -5 comes back as -5.
int Pos(HWND spin) { return int(Send(spin, UDM_GETPOS32)); }

}  // namespace

class UpDown : public ControlTest {
protected:
    HWND MakeSpin(DWORD style = UDS_HORZ | UDS_WRAP) { return Make("msctls_updown32", "Spin2", style, kSpin, kId); }
};

TEST_F(UpDown, TheRangeNeverSetRunsFromAHundredDownToZero)
{
    const HWND spin = MakeSpin();
    // The value packs upper 0 and lower 100, which is why the range counts downwards until a test
    // sets another.
    EXPECT_EQ(Send(spin, UDM_GETRANGE), MAKELPARAM(0, 100));  // upper in the low word
    // Starting at -1, a value outside the expected answers, shows that the control really wrote
    // both bounds.
    int lower = -1;
    int upper = -1;
    Send(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(Send(spin, UDM_GETPOS), 0);
}

TEST_F(UpDown, EachArrowProposesAChangeTowardItsBound)
{
    struct Case {
        const char* name;
        DWORD style;
        LPARAM range;  // 0: never set
        POINT click;
        int delta;
    };
    // Right and top step towards the upper bound, left and bottom towards the lower. The default
    // range has its upper bound at 0, so right proposes -1 and 5 becomes 4; MAKELPARAM(10, 0) puts
    // the upper bound at 10, so the same arrow proposes +1 and 5 becomes 6. For the vertical
    // style, y = 33 and y = 42 fall in the top and bottom halves of 31 to 44.
    const Case cases[] = {
        {"right, default range", UDS_HORZ | UDS_WRAP, 0, kRightArrow, -1},
        {"left, default range", UDS_HORZ | UDS_WRAP, 0, kLeftArrow, +1},
        {"right, rising range", UDS_HORZ, MAKELPARAM(10, 0), kRightArrow, +1},
        {"left, rising range", UDS_HORZ, MAKELPARAM(10, 0), kLeftArrow, -1},
        {"top, default range", 0, 0, {85, 33}, -1},
        {"bottom, default range", 0, 0, {85, 42}, +1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND spin = MakeSpin(c.style);
        // Sending 0 would set both bounds to 0 instead of leaving the default range in place.
        if (c.range)
            Send(spin, UDM_SETRANGE, 0, c.range);
        Send(spin, UDM_SETPOS, 0, 5);
        // The parent's record is shared by all the cases, so it is emptied to count the notices of
        // this click alone.
        parent.deltas.clear();
        display.Click(c.click);
        Run();
        ASSERT_EQ(parent.deltas.size(), 1u);
        const NMUPDOWN& notice = parent.deltas[0];
        EXPECT_EQ(notice.hdr.code, UDN_DELTAPOS);
        EXPECT_EQ(notice.hdr.hwndFrom, spin);
        EXPECT_EQ(notice.hdr.idFrom, UINT_PTR(kId));
        // The notice goes out before the move: it carries the old position and the proposed step,
        // and the position changes only once the parent has answered.
        EXPECT_EQ(notice.iPos, 5);
        EXPECT_EQ(notice.iDelta, c.delta);
        EXPECT_EQ(Pos(spin), 5 + c.delta);
        ::DestroyWindow(spin);
    }
}

TEST_F(UpDown, TheEndsWrapOrStop)
{
    struct Case {
        const char* name;
        DWORD style;
        int start;
        POINT click;
        int position;
    };
    // From 0 the right arrow proposes -1, which leaves the range 0 to 100: wrapping gives 100,
    // stopping gives 0. From 100 the left arrow leads to 101, which becomes 0 or stays 100.
    const Case cases[] = {
        {"past 0, wrapping", UDS_HORZ | UDS_WRAP, 0, kRightArrow, 100},
        {"past 100, wrapping", UDS_HORZ | UDS_WRAP, 100, kLeftArrow, 0},
        {"past 0, stopping", UDS_HORZ, 0, kRightArrow, 0},
        {"past 100, stopping", UDS_HORZ, 100, kLeftArrow, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND spin = MakeSpin(c.style);
        Send(spin, UDM_SETPOS, 0, c.start);
        parent.deltas.clear();
        display.Click(c.click);
        Run();
        EXPECT_EQ(parent.deltas.size(), 1u);  // asked at either end
        EXPECT_EQ(Pos(spin), c.position);
        ::DestroyWindow(spin);
    }
}

TEST_F(UpDown, ANonZeroAnswerStopsTheChange)
{
    const HWND spin = MakeSpin();
    Send(spin, UDM_SETPOS, 0, 50);
    parent.deltaAnswer = 1;
    display.Click(kLeftArrow).Click(kRightArrow);
    Run();
    EXPECT_EQ(parent.deltas.size(), 2u);
    EXPECT_EQ(Pos(spin), 50);
    // The same control moves again as soon as the answer is 0, so a refusal leaves nothing behind:
    // 50 + 1 = 51.
    parent.deltaAnswer = 0;
    display.Click(kLeftArrow);
    Run();
    EXPECT_EQ(Pos(spin), 51);
}

TEST_F(UpDown, AHeldArrowRepeats)
{
    struct Case {
        const char* name;
        std::function<void(plat::MemoryDisplay&)> script;
        // Held for 1050 ms, the arrow steps at 0 and then at 400, 500 and so on up to 1000, which
        // makes 1 + 7 = 8. At 350 ms the first repeat is still to come, so 1 remains, and the
        // second of waiting afterwards shows that the release ended the repeats.
        size_t steps;
    };
    // A step at the press, the first repeat 400 ms later, then one every 100 ms.
    const Case cases[] = {
        {"held 1 s", [](plat::MemoryDisplay& d) { d.Press(kRightArrow).Pause(1050).Release(kRightArrow); }, 8},
        {"released before the first repeat",
         [](plat::MemoryDisplay& d) { d.Press(kRightArrow).Pause(350).Release(kRightArrow).Pause(1000); }, 1},
        {"moved off the arrow after 450 ms",
         [](plat::MemoryDisplay& d) {
             // Steps at 0 and 400 make 2; the 600 ms spent over the other arrow add none, although
             // the button is still down.
             d.Press(kRightArrow).Pause(450).MoveMouse(kLeftArrow).Pause(600).Release(kLeftArrow);
         },
         2},
        {"moved off and back",
         [](plat::MemoryDisplay& d) {
             // Two steps come before the pointer leaves. Back on the arrow, 220 ms hold two more
             // 100 ms ticks, which makes 4; a fresh 400 ms delay would have left it at 2.
             d.Press(kRightArrow).Pause(450).MoveMouse({150, 100}).Pause(600).MoveMouse(kRightArrow).Pause(220);
             d.Release(kRightArrow);
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position starts at 0 and the right arrow counts down, so the first step wraps to 100
        // and the later ones have room to go on.
        const HWND spin = MakeSpin();
        parent.deltas.clear();
        c.script(display);
        Run();
        EXPECT_EQ(parent.deltas.size(), c.steps);
        // The mouse must be free again after each script, even when the button came up away from
        // the pressed arrow.
        EXPECT_EQ(::GetCapture(), nullptr);
        ::DestroyWindow(spin);
    }
}

TEST_F(UpDown, TheHeldArrowLooksPressed)
{
    MakeSpin();
    Settle();
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF grey = RGB(128, 128, 128);
    // The samples are the top left pixels of the two arrows, where a raised edge is white and a
    // pressed one grey.
    EXPECT_EQ(ScreenAt(70, 31), white);
    EXPECT_EQ(ScreenAt(85, 31), white);
    // The script stops with the button still down, so the screen can be examined in the middle of
    // the press.
    display.Press(kRightArrow);
    Run();
    Settle();
    EXPECT_EQ(ScreenAt(70, 31), white);
    EXPECT_EQ(ScreenAt(85, 31), grey);
    EXPECT_GT(CountOf({70, 31, 85, 44}, RGB(0, 0, 0)), 0);  // the arrows
    display.Release(kRightArrow);
    Run();
    Settle();
    EXPECT_EQ(ScreenAt(85, 31), white);
}

TEST_F(UpDown, PositionsSetFromOutsideStayInTheRange)
{
    const HWND spin = MakeSpin();
    EXPECT_EQ(Send(spin, UDM_SETPOS, 0, 150), 0);
    EXPECT_EQ(Send(spin, UDM_GETPOS), 100);
    // Changing the range leaves the position alone: the next call still returns 100 as the
    // previous one, although the range now ends at 5. The new -9 is then brought up to -5.
    Send(spin, UDM_SETRANGE32, WPARAM(-5), 5);
    EXPECT_EQ(Send(spin, UDM_SETPOS32, 0, -9), 100);
    BOOL error = TRUE;
    EXPECT_EQ(Send(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), -5);
    EXPECT_FALSE(error);
}

namespace {

// The dialog procedure is a plain function that cannot capture a test's variables, so notices
// travel through this static list. It outlives a test and has to be cleared before use.
std::vector<NMUPDOWN>& DialogDeltas()
{
    static std::vector<NMUPDOWN> deltas;
    return deltas;
}

INT_PTR GasDialogProc(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // Only for WM_NOTIFY is lParam a pointer to a notice, so the message is tested before the
    // pointer is followed. The notice is copied because it is valid only during the call.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS)
        DialogDeltas().push_back(*reinterpret_cast<const NMUPDOWN*>(lParam));
    // FALSE for a notice lets the proposed change go ahead.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

}  // namespace

// The speed arrows of the simulation's template: the right one proposes -1,
// the left one +1, at every click, whatever the position.
TEST_F(UpDown, TheSimulationsArrowsFromItsTemplate)
{
    // A dialog cannot be created while the class of one of its controls is unknown, so
    // registration comes first.
    RegisterStaticClass();
    RegisterEditClass();
    DialogDeltas().clear();
    const HWND dialog = ::CreateDialogParam(nullptr, MAKEINTRESOURCE(102), nullptr, &GasDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    const HWND arrows = ::GetDlgItem(dialog, 1004);
    RECT r;
    ::GetWindowRect(arrows, &r);
    EXPECT_EQ(r.right - r.left, 30);
    EXPECT_EQ(r.bottom - r.top, 13);
    const POINT right{r.right - 4, (r.top + r.bottom) / 2};
    const POINT left{r.left + 4, (r.top + r.bottom) / 2};
    display.Click(right).Click(right).Click(left);
    // The default range has 101 positions, so 200 clicks one way are sure to meet an end, where
    // the proposed step must still be -1.
    for (int i = 0; i < 200; ++i)
        display.Click(right);
    Run();
    ASSERT_EQ(DialogDeltas().size(), 203u);
    EXPECT_EQ(DialogDeltas()[0].iDelta, -1);
    EXPECT_EQ(DialogDeltas()[1].iDelta, -1);
    EXPECT_EQ(DialogDeltas()[2].iDelta, +1);
    EXPECT_TRUE(std::all_of(DialogDeltas().begin() + 3, DialogDeltas().end(),
                            [](const NMUPDOWN& n) { return n.iDelta == -1; }));
    ::DestroyWindow(dialog);
}
