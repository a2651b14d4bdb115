#include "platform/user/timers.h"

#include <algorithm>
#include <vector>

#include "platform/user/display_link.h"
#include "platform/user/internal/queue_internal.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

// The shortest period, as on the original platform: a period of 0 would
// otherwise make a timer that is always due.
constexpr UINT kMinimumPeriod = 10;

std::vector<Timer>& Timers() { return User().timers; }

auto Find(HWND hwnd, UINT_PTR id)
{
    return std::find_if(Timers().begin(), Timers().end(),
                        [&](const Timer& timer) { return timer.hwnd == hwnd && timer.id == id; });
}

}  // namespace

void KillWindowTimers(HWND hwnd)
{
    std::erase_if(Timers(), [&](const Timer& timer) { return timer.hwnd == hwnd; });
}

std::optional<Millis> NextTimerDue()
{
    std::optional<Millis> next;
    for (const Timer& timer : Timers())
        if (!next || timer.due + timer.slack < *next)
            next = timer.due + timer.slack;
    return next;
}

bool TakeDueTimer(MSG* msg, HWND filter, bool remove)
{
    const Millis now = CurrentDisplay().Now();
    Timer* first = nullptr;
    for (Timer& timer : Timers())
        if (timer.due <= now && PassesFilter(timer.hwnd, WM_TIMER, filter, 0, 0) && (!first || timer.due < first->due))
            first = &timer;
    if (!first)
        return false;
    *msg = MSG{first->hwnd, WM_TIMER, first->id, reinterpret_cast<LPARAM>(first->proc), DWORD(now), {}};
    // A timer with slack came late by choice: its next one is due on its
    // cadence, unless that has passed as well.
    if (remove)
        first->due = first->slack != 0 && first->due + first->period > now ? first->due + first->period
                                                                            : now + first->period;
    return true;
}

bool CallTimerProc(const MSG& msg)
{
    const auto timer = Find(msg.hwnd, msg.wParam);
    // Only a procedure that a live timer was given is called: a posted
    // WM_TIMER must not make the program jump to an address of its choosing.
    if (timer == Timers().end() || reinterpret_cast<LPARAM>(timer->proc) != msg.lParam || !timer->proc)
        return false;
    timer->proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
    return true;
}

namespace {

UINT_PTR StartTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, UINT slack)
{
    UINT_PTR& nextThreadTimer = User().nextThreadTimer;
    // A window on its way out gets no new timer: nothing would ever kill it.
    const Window* window = LookupWindow(hwnd);
    if (hwnd && (!window || window->destroying))
        return 0;
    if (!hwnd)
        id = ++nextThreadTimer;
    const UINT period = std::max(elapse, kMinimumPeriod);
    const Millis due = CurrentDisplay().Now() + period;
    if (const auto timer = Find(hwnd, id); timer != Timers().end())
        *timer = Timer{hwnd, id, period, proc, due, slack};
    else
        Timers().push_back(Timer{hwnd, id, period, proc, due, slack});
    return id;
}

}  // namespace

}  // namespace plat

using namespace plat;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return plat::StartTimer(hwnd, id, elapse, proc, 0);
}

UINT_PTR SetTimerWithSlack(HWND hwnd, UINT_PTR id, UINT elapse, UINT slack)
{
    return plat::StartTimer(hwnd, id, elapse, nullptr, slack);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    const auto timer = Find(hwnd, id);
    if (timer == Timers().end())
        return FALSE;
    Timers().erase(timer);
    return TRUE;
}
