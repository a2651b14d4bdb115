// The progress bar: range, step and a position that never leaves the
// range, and a bar that shows the position.
#include "platform/afx/progressctrl.h"
#include "tests/controls/control_fixture.h"

namespace {

// RECT edges on the right and bottom are exclusive: 112 - 10 is 102 pixels, less one border pixel
// on each side leaves columns 11 to 110 for the fill. The tests that count filled columns depend
// on this width.
constexpr RECT kBar{10, 10, 112, 24};  // 100 pixels inside the border
const COLORREF kFill = RGB(0, 0, 128);
const COLORREF kFace = RGB(192, 192, 192);

LRESULT Send(HWND bar, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendMessage(bar, message, wParam, lParam);
}

}  // namespace

class Progress : public ControlTest {
protected:
    HWND MakeBar(DWORD style = PBS_SMOOTH) { return Make("msctls_progress32", "Progress1", style, kBar, 1002); }
};

TEST_F(Progress, StartsAtZeroOfZeroToAHundred)
{
    const HWND bar = MakeBar();
    // Values the bar would not answer with, so a range it failed to fill in shows up.
    PBRANGE range{-1, -1};
    EXPECT_EQ(Send(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 100);
    EXPECT_EQ(Send(bar, PBM_GETRANGE, FALSE), 100);
    EXPECT_EQ(Send(bar, PBM_GETPOS), 0);
    // PBM_SETSTEP answers the step it replaces, which is how the default of 10 is read here.
    EXPECT_EQ(Send(bar, PBM_SETSTEP, 1), 10);
}

TEST_F(Progress, ThePositionStaysInTheRange)
{
    struct Case {
        const char* name;
        UINT message;
        int argument;
        int position;
    };
    const Case cases[] = {
        {"set inside", PBM_SETPOS, 600, 600},    {"set above", PBM_SETPOS, 2000, 1000},
        {"set below", PBM_SETPOS, -5, 0},        {"delta above", PBM_DELTAPOS, 900, 1000},
        {"delta below", PBM_DELTAPOS, -700, 0}, {"delta inside", PBM_DELTAPOS, -100, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each case, so that one case's position never carries into the next.
        const HWND bar = MakeBar();
        Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 1000));
        Send(bar, PBM_SETPOS, 500);
        // Deltas count from 500: 500 + 900 is 1400 and ends at 1000, 500 - 700 is -200 and ends at
        // 0. The negative arguments travel through the unsigned WPARAM and must come out negative
        // again.
        EXPECT_EQ(Send(bar, c.message, WPARAM(c.argument)), 500);  // the old position
        EXPECT_EQ(Send(bar, PBM_GETPOS), c.position);
        ::DestroyWindow(bar);
    }
}

TEST_F(Progress, ANarrowerRangeMovesThePositionIntoIt)
{
    const HWND bar = MakeBar();
    Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 1000));
    Send(bar, PBM_SETPOS, 600);
    // The answer is the old range, low limit in the low word and high limit in the high word.
    EXPECT_EQ(Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5)), MAKELPARAM(0, 1000));
    EXPECT_EQ(Send(bar, PBM_GETPOS), 5);
    // PBM_SETRANGE packs both limits into two 16-bit words; this message gives each a whole
    // parameter. The position 5 lies inside -10 to 20 and stays, as the next PBM_SETPOS shows by
    // returning it.
    Send(bar, PBM_SETRANGE32, WPARAM(-10), 20);
    EXPECT_EQ(Send(bar, PBM_GETRANGE, TRUE), -10);
    EXPECT_EQ(Send(bar, PBM_SETPOS, WPARAM(-50)), 5);
    EXPECT_EQ(Send(bar, PBM_GETPOS), -10);
}

TEST_F(Progress, StepItStartsOverPastTheEnd)
{
    const HWND bar = MakeBar();
    Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5));
    Send(bar, PBM_SETSTEP, 2);
    Send(bar, PBM_SETPOS, 3);
    // 3 + 2 lands exactly on the end, which is still in the range. The next step would reach 7,
    // two past the end, and comes out at 2.
    EXPECT_EQ(Send(bar, PBM_STEPIT), 3);
    EXPECT_EQ(Send(bar, PBM_GETPOS), 5);
    Send(bar, PBM_STEPIT);
    EXPECT_EQ(Send(bar, PBM_GETPOS), 2);
}

TEST_F(Progress, TheBarShowsThePositionAndRepaintsWhenItMoves)
{
    const HWND bar = MakeBar();
    Send(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5));
    Send(bar, PBM_SETPOS, 3);
    Settle();
    EXPECT_EQ(ScreenAt(10, 10), RGB(128, 128, 128));  // sunken border
    EXPECT_EQ(ScreenAt(111, 23), RGB(255, 255, 255));
    const RECT row{11, 15, 111, 16};
    // 3 of 5 is 60 of the 100 columns: 11 to 70 are filled and 71 is the first one in the face
    // colour.
    EXPECT_EQ(CountOf(row, kFill), 60);
    EXPECT_EQ(ScreenAt(70, 15), kFill);
    EXPECT_EQ(ScreenAt(71, 15), kFace);

    Send(bar, PBM_SETPOS, 5);
    Settle();
    EXPECT_EQ(CountOf(row, kFill), 100);
    Send(bar, PBM_SETPOS, 0);
    Settle();
    EXPECT_EQ(CountOf(row, kFill), 0);
}

TEST_F(Progress, ABarWithoutTheSmoothStyleFillsInChunks)
{
    const HWND bar = MakeBar(0);
    Send(bar, PBM_SETPOS, 50);
    Settle();
    const RECT row{11, 15, 111, 16};
    const int filled = CountOf(row, kFill);
    // Half the range would be 50 smooth pixels; the gaps lower the count and a whole last chunk
    // may raise it a little, hence the loose limits.
    EXPECT_GT(filled, 30);
    EXPECT_LT(filled, 55);
    EXPECT_GT(CountOf({11, 15, 61, 16}, kFace), 0);  // gaps between the chunks
}

TEST_F(Progress, TheClassLibraryWrapperSpeaksTheSameMessages)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_VISIBLE | PBS_SMOOTH, kBar, &parent, 1009));
    bar.SetRange(0, 1000);
    bar.SetStep(1);
    EXPECT_EQ(bar.SetPos(600), 0);
    int lower = -1;
    int upper = -1;
    bar.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1000);
    // Each call returns the position before it: 600, then 601 after a step of 1. Adding 2000 to
    // 601 stops at 1000.
    EXPECT_EQ(bar.StepIt(), 600);
    EXPECT_EQ(bar.OffsetPos(2000), 601);
    EXPECT_EQ(bar.GetPos(), 1000);
    bar.SetRange32(0, 5);
    EXPECT_EQ(bar.GetPos(), 5);
}
