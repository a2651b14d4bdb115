// The message queue and loop: order, sending, quitting, peeking, translating.
#include "tests/user/window_fixture.h"

using MessageQueue = WindowTest;

// The requests are made in the reverse of the expected order: timer, then paint, then posted
// messages. What comes first is decided by the kind of message, not by when it was asked for; the
// posted ones keep their order among themselves.
TEST_F(MessageQueue, PostedMessagesComeFirstInOrderThenPaintThenTimer)
{
    const HWND hwnd = Popup({0, 0, 50, 50});
    Drain();
    SetTimer(hwnd, 1, 10, nullptr);
    display.Pause(10);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    // The timer comes last, so its handler ends the loop; 3 is the exit code that Run hands back.
    On(WM_TIMER, [](HWND self, WPARAM, LPARAM) {
        KillTimer(self, 1);
        PostQuitMessage(3);
        return LRESULT(0);
    });
    Log().clear();
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(MessagesOf(hwnd, {WM_NCPAINT, WM_ERASEBKGND}),
              (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueue, QuitComesAfterThePostedMessagesAndEndsGetMessage)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    // Quit is asked for before the message is posted and still comes after it, so it does not
    // simply take its place in the queue.
    PostQuitMessage(7);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg;
    EXPECT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    // GetMessage returns false for WM_QUIT but still fills in the message, with the exit code in
    // wParam.
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(DispatchMessage(&msg), 0) << "a quit message reaches no window";
}

// A loop that ends a screen expects the quit request next, although input
// that arrived meanwhile waits: some of it routed to a window, or all of it.
TEST_F(MessageQueue, TheQuitRequestComesBeforeQueuedInput)
{
    for (const UINT peekFilter : {0u, WM_USER}) {
        SCOPED_TRACE(peekFilter ? "all of it routed" : "the first event routed, the rest raw");
        // Each filter starts from a new display and session, so input left over from the first
        // round does not reach the second.
        plat::MemoryDisplay screen{{320, 240}};
        plat::DisplaySession run{screen};
        RegisterTestClass();
        const HWND hwnd = Popup({0, 0, 100, 100});
        Drain();
        screen.BeginBatch().MoveMouse({10, 10}).Click({10, 10}).MoveMouse({20, 20}).EndBatch();
        MSG msg;
        // This peek is made for its effect on the input. Without a filter it stops at the first
        // event; with WM_USER no input matches, so it goes through the whole batch looking for
        // one. Neither removes anything.
        PeekMessage(&msg, nullptr, peekFilter, peekFilter, PM_NOREMOVE);
        PostQuitMessage(5);
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, WM_QUIT);
        EXPECT_EQ(msg.wParam, 5u);
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "the input is still there";
        EXPECT_EQ(msg.message, WM_MOUSEMOVE);
        EXPECT_EQ(msg.hwnd, hwnd);
    }
}

TEST_F(MessageQueue, SendMessageRunsAtOnceAndNests)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    int depth = 0;
    int deepest = 0;
    // Each call sends the next before it returns. wParam runs 0, 1, 2, 3, and the innermost call
    // starts from 100; four calls add 1 each on the way out, giving 104 at a depth of 4.
    On(WM_USER, [&](HWND self, WPARAM wp, LPARAM) {
        deepest = std::max(deepest, ++depth);
        const LRESULT inner = wp < 3 ? SendMessage(self, WM_USER, wp + 1, 0) : LRESULT(100);
        --depth;
        return inner + 1;
    });
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 104);
    EXPECT_EQ(deepest, 4);
}

TEST_F(MessageQueue, PeekWithoutRemovingLeavesTheMessageAndFiltersApply)
{
    const HWND a = Popup({0, 0, 10, 10});
    const HWND b = Popup({0, 0, 10, 10});
    const HWND child = Child(a, {0, 0, 5, 5}, 1);
    Drain();
    PostMessage(b, WM_USER, 0, 0);
    PostMessage(child, WM_USER + 5, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, b);
    // The message for the other window is first in the queue, but the filter skips it without
    // disturbing it.
    ASSERT_TRUE(PeekMessage(&msg, a, 0, 0, PM_REMOVE)) << "a window's filter takes its children's messages";
    EXPECT_EQ(msg.hwnd, child);
    // The one message left is WM_USER, just below this range, so nothing matches and it stays for
    // the next peek.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b);
    // An invalid window handle gives -1, not false. A loop that tests just for nonzero would take
    // that for a message.
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(1), 0, 0), -1);
}

TEST_F(MessageQueue, MessagesWaitingForAWindowGoWithIt)
{
    const HWND parent = Popup({0, 0, 10, 10});
    const HWND child = Child(parent, {0, 0, 5, 5}, 1);
    const HWND other = Popup({0, 0, 10, 10});
    Drain();
    PostMessage(child, WM_USER, 0, 0);
    PostMessage(parent, WM_NULL, 0, 0);
    PostMessage(other, WM_USER + 1, 0, 0);
    // Destroying the parent destroys the child too, and the messages waiting for either are
    // dropped, WM_NULL included. The other window's message, queued after theirs, survives.
    DestroyWindow(parent);
    PostQuitMessage(0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT) << "nothing for the dead windows stands before the quit request";
}

TEST_F(MessageQueue, AMessageForAWindowThatIsGoneReachesNothing)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    DestroyWindow(hwnd);
    Log().clear();
    // Built by hand to stand for a message taken from the queue before its window was destroyed.
    const MSG msg{hwnd, WM_USER, 0, 0, 0, {}};
    EXPECT_EQ(DispatchMessage(&msg), 0);
    EXPECT_TRUE(Log().empty());
}

namespace {

// A timer procedure is a plain function with no place for test state, so the count is global and
// the test resets it.
int g_timerProcCalls = 0;

void CountingTimerProc(HWND, UINT, UINT_PTR, DWORD) { ++g_timerProcCalls; }

}  // namespace

TEST_F(MessageQueue, ATimerProcedureIsCalledOnlyForALiveTimer)
{
    g_timerProcCalls = 0;
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetTimer(hwnd, 9, 10, &CountingTimerProc);
    // A WM_TIMER message carries the address of its procedure in lParam, and dispatching calls
    // that instead of the window procedure.
    const LPARAM proc = reinterpret_cast<LPARAM>(&CountingTimerProc);
    const MSG genuine{hwnd, WM_TIMER, 9, proc, 0, {}};
    DispatchMessage(&genuine);
    EXPECT_EQ(g_timerProcCalls, 1);
    // Same window and timer id, but an address that no timer was set with: the dispatch must
    // compare it with the live timer and not jump to it.
    const MSG forged{hwnd, WM_TIMER, 9, proc + 16, 0, {}};
    DispatchMessage(&forged);
    KillTimer(hwnd, 9);
    // The message that worked before calls nothing once its timer is killed, so the count stays at
    // 1.
    DispatchMessage(&genuine);
    EXPECT_EQ(g_timerProcCalls, 1);
}

TEST_F(MessageQueue, TypedTextBecomesCharactersInCodePage1252)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetFocus(hwnd);
    // Four characters in UTF-8, of one, two, three and three bytes. The accented e becomes E9 and
    // the euro sign 80; the last has no place in code page 1252 and becomes a question mark.
    display.Type("a\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD").Key(VK_RETURN);
    Log().clear();
    Run();
    std::vector<WPARAM> chars;
    for (const Logged& e : Entries(WM_CHAR))
        chars.push_back(e.wParam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 0xE9, 0x80, '?', '\r'}));
    // Typed text brings characters without key messages; the one key-down and key-up pair belongs
    // to Return, whose '\\r' comes from the loop's translation.
    EXPECT_EQ(MessagesOf(hwnd, {WM_CHAR, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}
