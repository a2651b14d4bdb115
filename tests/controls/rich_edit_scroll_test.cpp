// Scrolling the rich edit pane: its scroll bar in the frame (arrows, track,
// thumb, the repeat while held), WM_VSCROLL, the wheel and the keys.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/internal/scroll_bar.h"
#include "platform/user/dialog.h"
#include "resources/resource.h"
#include "tests/controls/pane_lines.h"
#include "tests/controls/rich_edit_fixture.h"
#include "tests/dialog/template_builder.h"

namespace {

class RichEditScrollTest : public RichEditTest {
public:
    static constexpr COLORREF kTrack = RGB(223, 223, 223);  // between the button face and white

    // Going to the bottom first lets the pane itself say which line can be the last first line, so
    // the tests need no fixed number for the document's length. It then returns to the top and is
    // shown, because the helpers below read the bar from the screen.
    RichEditScrollTest()
    {
        Stream(pane, Document(IDR_OVERVIEW));
        SendMessage(pane, WM_VSCROLL, SB_BOTTOM, 0);
        last = FirstLine(pane);
        SendMessage(pane, WM_VSCROLL, SB_TOP, 0);
        Show();
    }

    // Points of the bar, in screen coordinates.
    POINT UpArrow() const { return {bar.left + 8, bar.top + 8}; }
    POINT DownArrow() const { return {bar.left + 8, bar.bottom - 8}; }
    POINT TrackAt(LONG y) const { return {bar.left + 8, y}; }
    // Black inside the up arrow button's edges: the arrow drawn enabled.
    int ArrowInk() const { return CountOf({bar.left + 2, bar.top + 2, bar.right - 2, bar.top + 15}, RGB(0, 0, 0)); }
    // The thumb's rows: from the first row of the track not in its colour to the last.
    std::pair<LONG, LONG> Thumb() const
    {
        // The scan leaves out 17 rows at each end, where the arrow buttons lie. With no thumb, top
        // runs down to bottom and the second loop stops at once, so both values are equal and the
        // height is 0.
        const LONG x = bar.left + 8;
        const auto isTrack = [&](LONG y) { return ScreenAt(x, y) == kTrack; };
        LONG top = bar.top + 17;
        LONG bottom = bar.bottom - 17;
        while (top < bottom && isTrack(top))
            ++top;
        while (bottom > top && isTrack(bottom - 1))
            --bottom;
        return {top, bottom};
    }
    // The first line after one page down from the top.
    LRESULT PageDownFromTop()
    {
        // The page size is measured, not assumed, and the view is then put back: EM_LINESCROLL
        // moves by a signed count, so with before at 0 and page at 5 it scrolls by -5.
        const LRESULT before = FirstLine(pane);
        SendMessage(pane, WM_VSCROLL, SB_TOP, 0);
        SendMessage(pane, WM_VSCROLL, SB_PAGEDOWN, 0);
        const LRESULT page = FirstLine(pane);
        SendMessage(pane, EM_LINESCROLL, 0, LPARAM(before - page));
        return page;
    }

    // Must stay above bar and client, whose initialisers ask this window for its place; members
    // are initialised in the order of their declaration.
    HWND pane = Pane();
    RECT bar = BarOnScreen(pane);
    RECT client = ClientOnScreen(pane);
    LRESULT last = 0;
};

TEST_F(RichEditScrollTest, TheBarLiesInTheFrameBesideTheClientArea)
{
    RECT rect;
    GetClientRect(pane, &rect);
    // The client edge takes two pixels and the border one, three on each side. The height is
    // therefore 99 - 6 = 93, and the bar is taken from the width only.
    EXPECT_EQ(rect.right, kPane.cx - 2 * 3 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(rect.bottom, kPane.cy - 2 * 3);
    const POINT middle{bar.left + 8, (bar.top + bar.bottom) / 2};
    EXPECT_EQ(SendMessage(pane, WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTVSCROLL);
    // The last column of the client area, right beside the bar, still belongs to the text.
    EXPECT_EQ(SendMessage(pane, WM_NCHITTEST, 0, MAKELPARAM(client.right - 1, middle.y)), HTCLIENT);
    // Without the scroll style nothing but the frame is taken off: 735 - 6 = 729.
    const HWND plain = Pane(kPaneStyle & ~WS_VSCROLL);
    GetClientRect(plain, &rect);
    EXPECT_EQ(rect.right, kPane.cx - 2 * 3);
    EXPECT_GT(last, 5) << "the overview is longer than the pane";
}

TEST_F(RichEditScrollTest, TheBarIsDisabledWhenEverythingShows)
{
    EXPECT_GT(ArrowInk(), 10) << "black arrows";
    const auto [top, bottom] = Thumb();
    EXPECT_GE(bottom - top, 8);
    // This document fits in the pane whole, so there is nothing to scroll.
    Stream(pane, Document(IDR_DESCRIPTION_FIRST + 7));
    Show();
    EXPECT_EQ(ArrowInk(), 0) << "embossed grey arrows";
    EXPECT_GT(CountOf({bar.left + 2, bar.top + 2, bar.right - 2, bar.top + 15}, GetSysColor(COLOR_BTNSHADOW)), 10);
    EXPECT_EQ(Thumb().second - Thumb().first, 0) << "no thumb";
    // A disabled arrow must leave the view where it is.
    display.Click(DownArrow());
    Play();
    EXPECT_EQ(FirstLine(pane), 0);
}

TEST_F(RichEditScrollTest, AnArrowScrollsALineAndRepeatsWhileHeld)
{
    display.Click(DownArrow());
    Play();
    EXPECT_EQ(FirstLine(pane), 1);
    display.Click(UpArrow());
    Play();
    EXPECT_EQ(FirstLine(pane), 0);
    // Once at the press, after the first delay, then at each repeat.
    display.Press(DownArrow())
        .Pause(plat::kScrollFirstRepeat + 3 * plat::kScrollRepeat + 50)
        .Release(DownArrow())
        .Pause(1000);
    // One line at the press, one after the first delay and three repeats make five. The extra 50
    // lets the third repeat fall within the hold, and the pause after the release would show a
    // repeat that had not stopped.
    Play();
    EXPECT_EQ(FirstLine(pane), 5);
    // Held off its arrow, the repeat waits.
    display.Press(UpArrow())
        .MoveMouse({client.left + 50, client.top + 20})
        .Pause(1000)
        .Release({client.left + 50, client.top + 20});
    Play();
    // Only the press itself scrolled, from 5 to 4; the second spent off the arrow added nothing.
    EXPECT_EQ(FirstLine(pane), 4);
}

TEST_F(RichEditScrollTest, TheTrackScrollsAPageAndHeldGoesOnUntilTheThumbReachesTheMouse)
{
    const LRESULT page = PageDownFromTop();
    EXPECT_GE(page, 4);
    const auto [top, bottom] = Thumb();
    // Just below the thumb, so the click falls on the track and asks for a page down.
    display.Click(TrackAt(bottom + 5));
    Play();
    EXPECT_EQ(FirstLine(pane), page);
    // Near the top of the track, above the thumb now that it has moved down, so this is a page up.
    display.Click(TrackAt(bar.top + 18));
    Play();
    EXPECT_EQ(FirstLine(pane), 0);
    // Held near the bottom of the track, long enough for the repeated pages to run to the end.
    display.Press(TrackAt(bar.bottom - 18)).Pause(3000).Release(TrackAt(bar.bottom - 18));
    Play();
    EXPECT_EQ(FirstLine(pane), last);
    const LONG middle = (bar.top + bar.bottom) / 2;
    // The view is at the end, so the thumb comes up from below and must stop once it reaches the
    // mouse, not go on to the top.
    display.Press(TrackAt(middle)).Pause(3000).Release(TrackAt(middle));
    Play();
    Show();
    EXPECT_GT(FirstLine(pane), 0);
    const auto [thumbTop, thumbBottom] = Thumb();
    EXPECT_LE(thumbTop, middle + 1) << "the thumb stopped under the mouse";
    EXPECT_GE(thumbBottom, middle - 1);
}

TEST_F(RichEditScrollTest, TheThumbFollowsADrag)
{
    const auto [top, bottom] = Thumb();
    // Two rows into the thumb, so the press takes hold of it and not of the track above.
    const LONG grab = top + 2;
    // The mouse goes 30 rows past the bar, and the view must stop at its last position.
    display.Press(TrackAt(grab)).MoveMouse(TrackAt(bar.bottom + 30)).Release(TrackAt(bar.bottom + 30));
    Play();
    EXPECT_EQ(FirstLine(pane), last);
    Show();
    EXPECT_EQ(Thumb().second, bar.bottom - 17) << "at the bottom of the track";

    // The rows the thumb can travel: the track between the arrows less the thumb's own height.
    const LONG free = (bar.bottom - 17) - (bar.top + 17) - (bottom - top);
    const LONG at = Thumb().first + 2;
    // Half the travel back up should give about half the lines; the tolerance of one covers
    // rounding between rows and lines.
    display.Press(TrackAt(at)).MoveMouse(TrackAt(at - free / 2)).Release(TrackAt(at - free / 2));
    Play();
    EXPECT_NEAR(double(FirstLine(pane)), double(last) / 2, 1.0);
    // Takes hold where the last drag let go, which is still two rows into the thumb.
    display.Press(TrackAt(at - free / 2)).MoveMouse(TrackAt(bar.top - 40)).Release(TrackAt(bar.top - 40));
    Play();
    EXPECT_EQ(FirstLine(pane), 0);
}

TEST_F(RichEditScrollTest, QuickClicksOnTheArrowsEachScrollAndLeaveTheSelectionAndTheCaret)
{
    // Gives the pane the focus, which the Shift+Right at the end of each case needs.
    display.Click({client.left + 100, client.top + 40});
    Play();
    ASSERT_EQ(GetFocus(), pane);
    struct Case {
        const char* name;
        LRESULT from;
        std::function<void()> clicks;
        LRESULT first;
    };
    const std::vector<Case> cases = {
        {"two quick clicks down", 0, [&] { display.Click(DownArrow()).Click(DownArrow()); }, 2},
        {"the same spread in time", 0, [&] { display.Click(DownArrow()).Pause(1000).Click(DownArrow()); }, 2},
        {"the same in one batch", 0, [&] { display.BeginBatch().Click(DownArrow()).Click(DownArrow()).EndBatch(); },
         2},
        {"three quick clicks up", 4, [&] { display.Click(UpArrow()).Click(UpArrow()).Click(UpArrow()); }, 1},
        {"down, down, up in one batch", 3,
         [&] { display.BeginBatch().Click(DownArrow()).Click(DownArrow()).Click(UpArrow()).EndBatch(); }, 4},
    };
    // A caret alone, then a selection with the caret at its end.
    for (const Range& selection : {Range(40, 40), Range(12, 57)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", selection " << selection.first << "-" << selection.second);
            Select(pane, selection.first, selection.second);
            // EM_LINESCROLL is relative, so the view goes to the top first and c.from is then the
            // line it stands on.
            SendMessage(pane, WM_VSCROLL, SB_TOP, 0);
            SendMessage(pane, EM_LINESCROLL, 0, LPARAM(c.from));
            // Keeps the first click from pairing with the last one of the case before.
            display.Pause(1000);
            c.clicks();
            Play();
            EXPECT_EQ(FirstLine(pane), c.first);
            EXPECT_EQ(Selection(pane), selection);
            // Extends the selection from the caret, which shows where it is: 12 to 57 becomes 12
            // to 58 only if the caret was still at 57. The next case selects afresh.
            display.KeyDown(VK_SHIFT).Key(VK_RIGHT).KeyUp(VK_SHIFT);
            Play();
            EXPECT_EQ(Selection(pane), Range(selection.first, selection.second + 1)) << "the caret where it was";
        }
    }
}

TEST_F(RichEditScrollTest, APressOnTheBarEndsARunOfClicksOnTheText)
{
    const POINT text{client.left + 100, client.top + 40};
    // On a bar that scrolls, and on one disabled by a document that fits.
    for (const UINT id : {UINT(IDR_OVERVIEW), UINT(IDR_DESCRIPTION_FIRST + 7)}) {
        SCOPED_TRACE(id);
        Stream(pane, Document(id));
        // The two clicks on the text are at one point and close in time. Without the press on the
        // bar between them they would make a double-click and select a word.
        display.Pause(1000).Click(text).Click(DownArrow()).Click(text);
        Play();
        const Range placed = Selection(pane);
        EXPECT_EQ(placed.first, placed.second) << "the caret placed, no word selected";
        // No pause here, so this click pairs with the last one above, which had started a new run.
        display.Click(text);
        Play();
        EXPECT_LT(Selection(pane).first, Selection(pane).second) << "the next quick click makes the double click";
    }
}

TEST_F(RichEditScrollTest, EveryLineShowsWholeSomewhereAndTheEndShowsTheLastWhateverTheSpaceAboveTheFirst)
{
    struct Case {
        // At 15 twips a pixel, 60 is 4 pixels, while 1500 is 100 and so more than the 93 rows of
        // the client area.
        int spaceBefore;  // of the first paragraph, in twips
        int lines;        // after the first
    };
    // A page holds six lines: with the space before, some documents just
    // overflow it, others push the first line out of it.
    for (const Case& c : {Case{0, 5}, Case{60, 5}, Case{120, 5}, Case{600, 3}, Case{0, 12}, Case{1500, 2},
                          Case{1500, 0}, Case{3000, 4}}) {
        SCOPED_TRACE(testing::Message() << "space before " << c.spaceBefore << ", " << c.lines << " lines more");
        std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20\\pard\\sb" +
                          std::to_string(c.spaceBefore) + " Titre";
        // \pard resets the paragraph's format, so the space before applies to the title alone.
        for (int i = 1; i <= c.lines; ++i)
            rtf += "\\par\\pard Ligne " + std::to_string(i);
        rtf += "}";
        Stream(pane, rtf);
        Show();
        const plat::rich::RichLayout layout = pane_lines::LayoutOf(pane, rtf);
        // The lines are short enough not to wrap, so each paragraph is one line of the layout.
        ASSERT_EQ(layout.lines.size(), std::size_t(c.lines) + 1);
        std::vector<bool> seen(layout.lines.size(), false);
        bool allAtTop = true;
        // Clicks down until a click no longer changes the first line. Starting at -1 lets the body
        // run at least once, also when the bar is disabled.
        for (LRESULT first = -1; first != FirstLine(pane);) {
            first = FirstLine(pane);
            for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                const bool whole = pane_lines::ShowsWhole(pane, layout.lines[i]);
                seen[i] = seen[i] || whole;
                allAtTop = allAtTop && (first > 0 || whole);
            }
            display.Click(DownArrow());
            Play();
        }
        Show();
        // Read at the end of scrolling, where the up arrow is black if the bar is enabled at all.
        EXPECT_EQ(ArrowInk() > 0, !allAtTop) << "the bar enabled when a line does not show at the top";
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_TRUE(seen[i]) << "line " << i;
        EXPECT_TRUE(pane_lines::ShowsWhole(pane, layout.lines.back())) << "at the end";
    }
}

TEST_F(RichEditScrollTest, TheWheelScrollsThreeLinesANotch)
{
    const POINT over{client.left + 100, client.top + 40};
    struct Case {
        int delta;
        LRESULT first;
    };
    // The cases build on each other. A third of a notch, -40, moves one line from 6 to 7; -20 is
    // half a line and moves nothing yet, but it is kept, so the next -20 completes the line to 8.
    // The last two run past either end and stop there.
    for (const Case& c : {Case{-WHEEL_DELTA, 3}, Case{-2 * WHEEL_DELTA, 9}, Case{WHEEL_DELTA, 6}, Case{-40, 7},
                          Case{-20, 7}, Case{-20, 8}, Case{10 * WHEEL_DELTA, 0}, Case{-20 * WHEEL_DELTA, last}}) {
        SCOPED_TRACE(c.delta);
        display.Wheel(over, c.delta);
        Play();
        EXPECT_EQ(FirstLine(pane), c.first);
    }
}

TEST_F(RichEditScrollTest, WmVscrollAnswersEveryCode)
{
    struct Case {
        WORD code;
        WORD pos;
        LRESULT first;
    };
    const LRESULT page = PageDownFromTop();
    // Each code starts from the line the one before left. The position matters only to the two
    // thumb codes, where 999 is cut to the last line; a line down at the end and a line up at the
    // top change nothing.
    for (const Case& c :
         {Case{SB_LINEDOWN, 0, 1}, Case{SB_LINEDOWN, 0, 2}, Case{SB_LINEUP, 0, 1}, Case{SB_THUMBTRACK, 7, 7},
          Case{SB_THUMBPOSITION, 5, 5}, Case{SB_PAGEUP, 0, 0}, Case{SB_PAGEDOWN, 0, page}, Case{SB_BOTTOM, 0, last},
          Case{SB_LINEDOWN, 0, last}, Case{SB_THUMBPOSITION, 999, last}, Case{SB_TOP, 0, 0}, Case{SB_LINEUP, 0, 0}}) {
        SendMessage(pane, WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(FirstLine(pane), c.first) << "code " << c.code;
    }
}

TEST_F(RichEditScrollTest, KeysMoveTheCaretAndScrollItIntoView)
{
    const LRESULT page = PageDownFromTop();
    // The position after the last character, where Ctrl+End puts the caret.
    const auto length = LONG(TextOf(pane).size());
    struct Step {
        std::vector<UINT> keys;  // held down in order, then released
        LRESULT first;
        LONG caret;  // -1: anywhere
    };
    const std::vector<Step> steps = {
        {{VK_CONTROL, VK_END}, last, length},
        {{VK_CONTROL, VK_HOME}, 0, 0},
        {{VK_DOWN}, 0, -1},
        {{VK_NEXT}, page, -1},
        {{VK_PRIOR}, 0, -1},
    };
    display.Click({client.left + 3, client.top + 12});
    Play();
    ASSERT_EQ(GetFocus(), pane) << "a click gives the pane the focus";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys.back());
        for (const UINT key : step.keys)
            display.KeyDown(key);
        // Released in reverse order, so that Ctrl is still down while End or Home is pressed and
        // let go.
        for (auto key = step.keys.rbegin(); key != step.keys.rend(); ++key)
            display.KeyUp(*key);
        Play();
        EXPECT_EQ(FirstLine(pane), step.first);
        if (step.caret >= 0) {
            EXPECT_EQ(Selection(pane), Range(step.caret, step.caret));
        }
    }
    // Down goes a line at a time; the view follows once the caret leaves it.
    LONG caret = Selection(pane).second;
    int moves = 0;
    // The limit of 20 ends the loop if the view never follows the caret.
    while (FirstLine(pane) == 0 && moves < 20) {
        display.Key(VK_DOWN);
        Play();
        EXPECT_GT(Selection(pane).second, caret);
        caret = Selection(pane).second;
        ++moves;
    }
    EXPECT_GE(moves, 4) << "the lines of the first page";
    // The view moved by one line, just enough to show the caret, not by a page.
    EXPECT_EQ(FirstLine(pane), 1);
}

// What the dialog saw when Escape ended it.
struct AtEscape {
    int focus = 0;  // the id of the control that had the focus
    RichEditTest::Range selection{-1, -1};
};

// Fills the pane when the dialog opens and keeps the address of the caller's AtEscape in the
// dialog. Escape arrives as IDCANCEL, and the focus and selection are read then, before EndDialog,
// while the controls still exist. Returning TRUE from WM_INITDIALOG leaves the focus to the
// dialog, which gives it to its first tab stop, the button.
INT_PTR PaneDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND pane = GetDlgItem(dialog, 3500);
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        RichEditTest::Stream(pane, RichEditTest::Document(IDR_OVERVIEW));
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        auto& seen = *reinterpret_cast<AtEscape*>(GetWindowLongPtr(dialog, DWLP_USER));
        seen = {GetDlgCtrlID(GetFocus()), RichEditTest::Selection(pane)};
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

TEST_F(RichEditTest, InADialogThePaneKeepsTheArrowsAndTheDialogTabAndEscape)
{
    // The fixture registers only the rich edit class, and the template needs a button as well.
    RegisterButtonClass();
    const plat::DialogTemplate dialog =
        TemplateDialog({TemplateItem("button", IDOK, WS_TABSTOP, {4, 4, 40, 14}, "OK"),
                        TemplateItem("RICHEDIT", 3500, kPaneStyle & ~(WS_CHILD | WS_VISIBLE), {4, 22, 490, 61})},
                       WS_VISIBLE, {0, 0, 500, 90});
    // Tab brings the focus from the button to the pane, which selects everything.
    display.Key(VK_TAB).KeyDown(VK_CONTROL).Key(VK_HOME).KeyUp(VK_CONTROL).Key(VK_DOWN).Key(VK_DOWN).Key(VK_ESCAPE);
    AtEscape seen;
    // Does not return until the scripted Escape, so the keys had to be queued beforehand.
    // Ctrl+Home drops the selection made by Tab; had the dialog taken the two Downs, the caret
    // would still be at 0.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &dialog, parent, &PaneDialogProc, reinterpret_cast<LPARAM>(&seen)),
              IDCANCEL);
    EXPECT_EQ(seen.focus, 3500);
    EXPECT_EQ(seen.selection.first, seen.selection.second);
    EXPECT_GT(seen.selection.second, 100) << "two lines down";

    // The first Tab goes from the button to the pane and the second must go on to the button
    // again, rather than be typed into the text.
    display.Key(VK_TAB).Key(VK_TAB).Key(VK_ESCAPE);
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &dialog, parent, &PaneDialogProc, reinterpret_cast<LPARAM>(&seen)),
              IDCANCEL);
    EXPECT_EQ(seen.focus, IDOK) << "Tab leaves the pane";
}

}  // namespace
