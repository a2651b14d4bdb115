// Timers on the virtual clock.
#include "tests/user/window_fixture.h"

using Timers = WindowTest;

namespace {

// Lists the logged timer messages as pairs of time and timer id. The time is right just for tests
// whose WM_TIMER handler writes the clock into the log entry's lParam.
std::vector<std::pair<DWORD, WPARAM>> Firings()
{
    std::vector<std::pair<DWORD, WPARAM>> firings;
    for (const Logged& e : WindowTest::Entries(WM_TIMER))
        firings.emplace_back(DWORD(e.lParam), e.wParam);
    return firings;
}

// Records the time of each firing in place of lParam; timer 1 is killed
// when it fires at 165 ms or later.
LRESULT LogFiringUntil165(HWND self, WPARAM id, LPARAM)
{
    // The entry at the back is the message being handled, since it is logged before the handler
    // runs. Write it first: anything sent from here could add entries of its own.
    WindowTest::Log().back().lParam = LPARAM(GetTickCount());
    if (id == 1 && GetTickCount() >= 165)
        KillTimer(self, 1);
    return 0;
}

}  // namespace

TEST_F(Timers, FireAtTheirPeriodsInTimeOrderUntilKilled)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    EXPECT_EQ(SetTimer(hwnd, 1, 55, nullptr), 1u);
    EXPECT_EQ(SetTimer(hwnd, 2, 100, nullptr), 2u);
    On(WM_TIMER, &LogFiringUntil165);
    // The run ends at 300, and a timer due at that very moment still fires.
    display.EndAt(300);
    Run();
    EXPECT_EQ(Firings(), (std::vector<std::pair<DWORD, WPARAM>>{{55, 1}, {100, 2}, {110, 1}, {165, 1}, {200, 2}, {300, 2}}));
    EXPECT_EQ(GetTickCount(), 300u);
}

TEST_F(Timers, OneWithSlackSharesAnotherTimersWakeWithinItsSlackElseComesAtItsEndAndKeepsItsCadence)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetTimer(hwnd, 1, 55, nullptr);
    EXPECT_EQ(SetTimerWithSlack(hwnd, 2, 100, 30), 2u);
    On(WM_TIMER, &LogFiringUntil165);
    display.EndAt(340);
    Run();
    // Timer 2 is due at 100 and may wait until 130, so it shares timer 1's wake at 110, ahead of
    // it because it was due earlier. Its next time is 200, counted from 100 and not from 110.
    // Timer 1 is gone after 165, so with no wake to share it comes at the end of its slack, 230,
    // and then at 330.
    EXPECT_EQ(Firings(), (std::vector<std::pair<DWORD, WPARAM>>{{55, 1}, {110, 2}, {110, 1}, {165, 1}, {230, 2}, {330, 2}}));
}

TEST_F(Timers, SettingAgainRestartsAndTheWindowsEndStopsThem)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetTimer(hwnd, 3, 1000, nullptr);
    display.Pause(600);
    PostMessage(hwnd, WM_USER, 0, 0);
    // Setting the same id again replaces the timer. The message is handled at time 0, before the
    // scripted pause has passed, so the single firing comes at 1000.
    On(WM_USER, [](HWND self, WPARAM, LPARAM) {
        SetTimer(self, 3, 1000, nullptr);
        return LRESULT(0);
    });
    On(WM_TIMER, [](HWND self, WPARAM, LPARAM) {
        Log().back().lParam = LPARAM(GetTickCount());
        DestroyWindow(self);
        return LRESULT(0);
    });
    display.EndAt(5000);
    Run();
    EXPECT_EQ(Firings(), (std::vector<std::pair<DWORD, WPARAM>>{{1000, 3}}))
        << "restarted when the posted message came at once, then ended with the window";
    EXPECT_EQ(GetTickCount(), 5000u);
    // No timer can be set for a window that has been destroyed; 0 reports the failure.
    EXPECT_EQ(SetTimer(hwnd, 1, 10, nullptr), 0u);
}

TEST_F(Timers, ALateTimerFiresOnceNotOncePerMissedPeriod)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetTimer(hwnd, 1, 10, nullptr);
    display.Pause(95);
    // A handler that keeps the thread busy is modelled by the clock jumping while it runs.
    MSG msg;
    // The filter lets no timer message through while the clock runs to 95. With a period of 10,
    // nine firings fall due, at 10 to 90, yet a single one is delivered afterwards.
    while (GetTickCount() < 95)
        PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE);
    Log().clear();
    Drain();
    EXPECT_EQ(Count(hwnd, WM_TIMER), 1);
}

TEST_F(Timers, PaintsAndTimersNeverOverlap)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    SetTimer(hwnd, 1, 55, nullptr);
    int inside = 0;
    int overlaps = 0;
    const auto enter = [&] {
        // A count above zero on entry means that another handler has not returned yet.
        if (inside++ > 0)
            ++overlaps;
    };
    On(WM_TIMER, [&](HWND self, WPARAM, LPARAM) {
        enter();
        // Invalidating must just leave a request: a paint sent from inside this call would count
        // as an overlap.
        InvalidateRect(self, nullptr, FALSE);
        --inside;
        return LRESULT(0);
    });
    On(WM_PAINT, [&](HWND self, WPARAM, LPARAM) {
        enter();
        PAINTSTRUCT ps;
        BeginPaint(self, &ps);
        EndPaint(self, &ps);
        --inside;
        return LRESULT(0);
    });
    display.EndAt(550);
    Run();
    // 550 ms at a period of 55 gives ten firings, the last exactly at the end. The paint count has
    // no upper bound because the window's first paint may add to the ten asked for here.
    EXPECT_EQ(Count(hwnd, WM_TIMER), 10);
    EXPECT_GE(Count(hwnd, WM_PAINT), 10);
    EXPECT_EQ(overlaps, 0);
}
