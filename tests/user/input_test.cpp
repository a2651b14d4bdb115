// Input: mouse routing by hit test, dragging by the caption, capture, focus,
// keys, activation; metrics and the beep.
#include "platform/user/clipboard.h"
#include "tests/user/window_fixture.h"

using Input = WindowTest;

namespace {

// Returns the client and nonclient mouse messages logged for one window, in arrival order. The
// second range runs from WM_NCMOUSEMOVE to WM_NCLBUTTONUP, so the WM_NCHITTEST queries made while
// routing do not count as input.
std::vector<UINT> MouseMessages(HWND hwnd)
{
    std::vector<UINT> messages;
    for (const Logged& e : WindowTest::Log())
        if (e.hwnd == hwnd && ((e.message >= WM_MOUSEFIRST && e.message <= WM_MOUSELAST) ||
                               (e.message >= WM_NCMOUSEMOVE && e.message <= WM_NCLBUTTONUP)))
            messages.push_back(e.message);
    return messages;
}

}  // namespace

TEST_F(Input, AClickReachesTheDeepestChildInClientCoordinates)
{
    const HWND dialog = Popup({100, 50, 300, 200});
    // The child's rectangle is relative to its parent: (10, 10) inside a dialog at (100, 50) puts
    // its corner at (110, 60) on the screen. The click at (120, 70) is therefore (10, 10) in the
    // child's client coordinates, which is what lParam must hold.
    const HWND child = Child(dialog, {10, 10, 60, 40}, 1);
    display.Click({120, 70});
    Run();
    EXPECT_EQ(MouseMessages(child), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(Entries(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(10, 10));
    EXPECT_EQ(Entries(WM_LBUTTONDOWN)[0].wParam, MK_LBUTTON);
    // The parent lies under the click too, but must not see a copy of what its child received.
    EXPECT_TRUE(MouseMessages(dialog).empty());
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 120);
}

// What the window under the mouse answers to WM_NCHITTEST decides who gets the click.
TEST_F(Input, HitTestCodesRouteTheMouse)
{
    struct Case {
        const char* name;
        LRESULT childAnswer;
        bool childGetsIt;
        bool siblingGetsIt;
    };
    for (const Case& c : {Case{"client", HTCLIENT, true, false}, Case{"transparent", HTTRANSPARENT, false, true},
                          Case{"nowhere", HTNOWHERE, false, false}}) {
        SCOPED_TRACE(c.name);
        // A new display and session for each case, so that windows, queued input and cursor
        // position do not carry over from the previous answer.
        plat::MemoryDisplay screen{{320, 240}};
        plat::DisplaySession run{screen};
        RegisterTestClass();
        Log().clear();
        const HWND dialog = Popup({0, 0, 200, 200});
        const HWND under = Child(dialog, {0, 0, 100, 100}, 1);
        const HWND over = Child(dialog, {0, 0, 100, 100}, 2);
        // Raises the second child explicitly, so the case does not depend on where a new sibling
        // enters the Z order.
        SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // Just the upper child gives the answer under test; the others keep the default hit test,
        // so a transparent answer has a sibling below that can accept the mouse.
        On(WM_NCHITTEST, [&](HWND hwnd, WPARAM wp, LPARAM lp) {
            return hwnd == over ? c.childAnswer : DefWindowProc(hwnd, WM_NCHITTEST, wp, lp);
        });
        screen.Press({50, 50});
        Run();
        EXPECT_EQ(Count(over, WM_LBUTTONDOWN), c.childGetsIt ? 1 : 0);
        EXPECT_EQ(Count(under, WM_LBUTTONDOWN), c.siblingGetsIt ? 1 : 0);
        EXPECT_EQ(Count(dialog, WM_LBUTTONDOWN), 0);
        // HTNOWHERE and HTTRANSPARENT differ here: with the first, the upper child is still the
        // window at the point although nobody gets the press; with the second, the search goes on
        // to the sibling below.
        EXPECT_EQ(WindowFromPoint({50, 50}), c.childAnswer == HTTRANSPARENT ? under : over);
    }
}

TEST_F(Input, ATransparentTopLevelWindowPassesTheMouseToTheWindowBelow)
{
    const HWND tile = Popup({0, 0, 100, 100});
    // The tip covers (20, 20) to (60, 40) over its owner, so the point (30, 30) lies in both
    // windows and the tip is hit first. Its transparent answer must hand the mouse on to another
    // top-level window, not just to a sibling child.
    const HWND tip = Popup({20, 20, 60, 40}, WS_POPUP | WS_VISIBLE | WS_BORDER, tile);
    On(WM_NCHITTEST, [&](HWND hwnd, WPARAM wp, LPARAM lp) {
        return hwnd == tip ? HTTRANSPARENT : DefWindowProc(hwnd, WM_NCHITTEST, wp, lp);
    });
    EXPECT_EQ(WindowFromPoint({30, 30}), tile);
    display.MoveMouse({30, 30});
    Run();
    EXPECT_EQ(Count(tile, WM_MOUSEMOVE), 1);
    EXPECT_EQ(Count(tip, WM_MOUSEMOVE), 0);
}

// The window follows the mouse from the press to the release: (150, 150) to (180, 165) is 30
// across and 15 down, so left goes from 100 to 130, top from 100 to 115 and right from 200 to 230,
// with the width kept at 100.
TEST_F(Input, ACaptionDragMovesTheWindowByTheMousesDisplacementUntilRelease)
{
    const HWND dialog = Popup({100, 100, 200, 200});
    On(WM_NCHITTEST, [](HWND, WPARAM, LPARAM) { return HTCAPTION; });
    display.MoveMouse({150, 150}).Press({150, 150}).MoveMouse({170, 140}).MoveMouse({180, 165});
    // The move after the release must leave the window where it was dropped.
    display.Release({180, 165}).MoveMouse({250, 220});
    Run();
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, 130);
    EXPECT_EQ(rect.top, 115);
    EXPECT_EQ(rect.right, 230);
    // A press on a caption comes as the nonclient message, not as a client press.
    EXPECT_EQ(Count(dialog, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(dialog, WM_NCLBUTTONDOWN), 1);
}

TEST_F(Input, TheCaptureWindowGetsTheMouseEverywhere)
{
    const HWND left = Popup({0, 0, 100, 100});
    const HWND right = Popup({150, 0, 250, 100});
    // The capture lasts from the press to the release, as the checks below show: the first move
    // goes to the left window, the second by position.
    CaptureWhilePressed();
    display.Press({50, 50}).MoveMouse({200, 50}).Release({200, 50}).MoveMouse({210, 50});
    Run();
    const std::vector<Logged> moves = Entries(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].hwnd, left);
    // Coordinates stay relative to the capturing window even outside it. The left window starts at
    // the screen's corner, so the move arrives as (200, 50) although the window is just 100 wide.
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(200, 50));
    EXPECT_EQ(moves[1].hwnd, right) << "after the release the mouse goes by position again";
    EXPECT_EQ(Count(left, WM_LBUTTONUP), 1);
    // Letting go of the capture tells the window that held it, once.
    EXPECT_EQ(Count(left, WM_CAPTURECHANGED), 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, DisabledWindowsTakeNoInput)
{
    const HWND dialog = Popup({0, 0, 100, 100});
    const HWND button = Child(dialog, {10, 10, 50, 50}, 1, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    const HWND other = Popup({150, 0, 250, 100}, WS_POPUP | WS_VISIBLE | WS_DISABLED);
    // Focus is refused to a disabled window: the call returns null and no window has the focus
    // afterwards.
    EXPECT_EQ(SetFocus(button), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    // The first click is over the disabled child and falls to its enabled parent. The second is
    // over a disabled top-level window, which has no parent to take it, so it is lost.
    display.Click({20, 20}).Click({200, 50});
    Run();
    EXPECT_EQ(Count(button, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(dialog, WM_LBUTTONDOWN), 1) << "a disabled child is part of its parent for the mouse";
    EXPECT_TRUE(MouseMessages(other).empty());
}

TEST_F(Input, FocusMovesWithKillAndSetFocusAndTakesTheKeys)
{
    const HWND dialog = Popup({0, 0, 100, 100});
    const HWND edit = Child(dialog, {0, 0, 50, 20}, 1007);
    const HWND button = Child(dialog, {0, 30, 50, 50}, 2);
    SetFocus(edit);
    // Drops the messages of creation and of the first focus change, so that the log holds just the
    // change made next.
    Log().clear();
    EXPECT_EQ(SetFocus(button), edit);
    // Exactly two messages, in this order: the old window loses the focus before the new one gains
    // it.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, edit);
    EXPECT_EQ(Log()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(Log()[1].hwnd, button);
    EXPECT_EQ(Log()[1].message, WM_SETFOCUS);
    display.Key(VK_ESCAPE);
    Run();
    EXPECT_EQ(Count(button, WM_KEYDOWN), 1);
    // Escape also has a character, so the loop's translation adds a WM_CHAR for the same window.
    EXPECT_EQ(Count(button, WM_CHAR), 1);
    DestroyWindow(button);
    EXPECT_EQ(GetFocus(), nullptr) << "a destroyed window lets go of the focus";
}

TEST_F(Input, TheDisplaysFocusChangesTellEveryTopLevelWindow)
{
    const HWND backdrop = Popup({0, 0, 320, 240});
    const HWND dialog = Popup({50, 50, 150, 150});
    const HWND child = Child(dialog, {0, 0, 10, 10}, 1);
    display.LoseFocus().GainFocus();
    Run();
    const std::vector<Logged> activations = Entries(WM_ACTIVATEAPP);
    // Two top-level windows times two changes gives four messages. Entries 0 and 1 belong to the
    // loss and 2 and 3 to the gain, and the child window gets none.
    ASSERT_EQ(activations.size(), 4u);
    EXPECT_EQ(activations[0].wParam, WPARAM(FALSE));
    EXPECT_EQ(activations[2].wParam, WPARAM(TRUE));
    EXPECT_EQ(Count(backdrop, WM_ACTIVATEAPP), 2);
    EXPECT_EQ(Count(dialog, WM_ACTIVATEAPP), 2);
    EXPECT_EQ(Count(child, WM_ACTIVATEAPP), 0);
}

TEST_F(Input, APeekingLoopSeesInputAndLeavesItQueued)
{
    const HWND tile = Popup({0, 0, 100, 100});
    display.Pause(30).MoveMouse({10, 10}).Pause(30).Press({10, 10});
    // The loop of a tip: look without removing; leave at a press, handle the rest.
    MSG msg;
    for (;;) {
        // An empty peek must let the virtual clock move on; otherwise the scripted pauses would
        // never pass and this loop would not end.
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
            continue;
        if (msg.message == WM_LBUTTONDOWN)
            break;
        // Removes the message just looked at. The two peeks must agree, or the loop would dispatch
        // something it had not checked.
        PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(Count(tile, WM_MOUSEMOVE), 1);
    EXPECT_EQ(Count(tile, WM_LBUTTONDOWN), 0);
    // Two pauses of 30 ms lead up to the press, so the loop leaves at 60.
    EXPECT_EQ(GetTickCount(), 60u);
    // The loop broke off before its removing peek, so the press is still queued, with the screen
    // position kept in pt.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
    EXPECT_EQ(msg.pt.x, 10);
}

TEST_F(Input, MetricsColoursWorkAreaAndBeep)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXIMIZED), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXIMIZED), 240);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    // An unknown metric gives 0, and so does an unknown colour index below.
    EXPECT_EQ(GetSystemMetrics(9999), 0);
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(-1), 0u);
    RECT work{};
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, 320);
    EXPECT_EQ(work.bottom, 240);
    MessageBeep(0xFFFFFFFF);
    MessageBeep(0xFFFFFFFF);
    // The two beeps are counted separately, not merged into one.
    EXPECT_EQ(display.BeepCount(), 2);
}

// The window system's code page 1252 text goes to the display's clipboard as
// UTF-8 and comes back the same.
TEST_F(Input, TheClipboardIsTheDisplaysInUtf8)
{
    // In code page 1252, E9 is an accented e and 80 the euro sign; in UTF-8 they take two and
    // three bytes. A hex escape in a literal runs on through further hex digits, so the letter or
    // space that follows each one here must not be one.
    plat::SetClipboardText("Temp\xE9rature \x80 5");
    EXPECT_EQ(display.GetClipboardText(), "Temp\xC3\xA9rature \xE2\x82\xAC 5");
    EXPECT_EQ(plat::GetClipboardText(), "Temp\xE9rature \x80 5");
    display.SetClipboardText("\xC3\xA0 la surface");
    EXPECT_EQ(plat::GetClipboardText(), "\xE0 la surface");
}

// A batch of input is routed one event at a time, as each is taken: what the
// handling of one event changed (capture, windows, focus) decides where the
// next one goes, exactly as when the same input comes spread over time.
TEST_F(Input, InABatchTheCaptureTakenByAPressGetsTheMovesAfterIt)
{
    const HWND left = Popup({0, 0, 100, 100});
    const HWND right = Popup({150, 0, 250, 100});
    CaptureWhilePressed();
    // The four events become available together. Were they routed on arrival, the first move would
    // go by position to the right window, since the press that takes the capture has not been
    // handled yet.
    display.BeginBatch().Press({50, 50}).MoveMouse({200, 50}).Release({200, 50}).MoveMouse({210, 50}).EndBatch();
    Run();
    const std::vector<Logged> moves = Entries(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].hwnd, left);
    EXPECT_EQ(moves[1].hwnd, right);
    EXPECT_EQ(Count(left, WM_LBUTTONUP), 1);
}

TEST_F(Input, InABatchAClickAfterAWindowEndsGoesToTheWindowNowUnderTheMouse)
{
    const HWND below = Popup({0, 0, 200, 200});
    const HWND button = Popup({50, 50, 100, 100});
    // The first click's release destroys the upper window. Both clicks are at the same point, so
    // the second must look up its target afresh and find the window below.
    On(WM_LBUTTONUP, [&](HWND hwnd, WPARAM, LPARAM) {
        if (hwnd == button)
            DestroyWindow(hwnd);
        return LRESULT(0);
    });
    display.BeginBatch().Click({60, 60}).Click({60, 60}).EndBatch();
    Run();
    EXPECT_EQ(Count(below, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(below, WM_LBUTTONUP), 1);
    EXPECT_EQ(Entries(WM_LBUTTONDOWN).size(), 2u) << "one press each, none lost, none twice";
}

TEST_F(Input, InABatchKeysFollowTheFocusAndNoneReachesAnotherWindowWhenTheirsEnds)
{
    const HWND dialog = Popup({0, 0, 200, 200});
    const HWND first = Child(dialog, {0, 0, 50, 20}, 1);
    const HWND second = Child(dialog, {0, 30, 50, 50}, 2);
    SetFocus(first);
    // Tab moves the focus while the text typed after it is still waiting in the batch.
    On(WM_KEYDOWN, [&](HWND, WPARAM key, LPARAM) {
        if (key == VK_TAB)
            SetFocus(second);
        return LRESULT(0);
    });
    // The first letter destroys the window that receives it, leaving the second letter without a
    // target.
    On(WM_CHAR, [&](HWND hwnd, WPARAM c, LPARAM) {
        if (c == 'a')
            DestroyWindow(hwnd);
        return LRESULT(0);
    });
    display.BeginBatch().KeyDown(VK_TAB).Type("ab").EndBatch();
    // Drops what creation and SetFocus logged; the batched input has not been handled yet and is
    // not lost.
    Log().clear();
    Run();
    // The tab's WM_CHAR goes to the window that had its key-down, although the focus has moved on
    // by then.
    EXPECT_EQ(Count(first, WM_CHAR), 1) << "the tab's own character";
    EXPECT_EQ(Count(second, WM_CHAR), 1) << "the text went where the tab put the focus";
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(Entries(WM_CHAR).size(), 2u) << "the b was for a window that ended: nobody gets it";
}
