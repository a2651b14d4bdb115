// The thread's queue: posted messages, the quit request, input, then paints
// and timers made when nothing else waits. The display's input waits raw and
// becomes window messages only when a loop takes it, so that the capture,
// focus and windows of that moment decide where it goes, however much of it
// arrived at once. The one place that blocks is the display's wait.
#include "platform/gdi/font_files.h"
#include "platform/user/display_link.h"
#include "platform/user/input.h"
#include "platform/user/internal/queue_internal.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/paint.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

QueueState& Queue() { return User().queue; }

MSG Stamp(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time)
{
    return {hwnd, message, wParam, lParam, time, Windows().cursor};
}

MSG Stamp(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Stamp(hwnd, message, wParam, lParam, DWORD(CurrentDisplay().Now()));
}

bool TakeFrom(Fifo<MSG>& queue, MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!PassesFilter(it->hwnd, it->message, filter, filterMin, filterMax))
            continue;
        *msg = *it;
        if (remove)
            queue.erase(it);
        return true;
    }
    return false;
}

bool TakeQuit(MSG* msg, UINT filterMin, UINT filterMax, bool remove)
{
    QueueState& queue = Queue();
    if (!queue.quit || !PassesFilter(nullptr, WM_QUIT, nullptr, filterMin, filterMax))
        return false;
    *msg = Stamp(nullptr, WM_QUIT, WPARAM(queue.quitCode), 0);
    if (remove)
        queue.quit = false;
    return true;
}

// Posted messages, then the quit request, then input. Raw input is routed one
// event at a time, and only while nothing of a higher rank waits: routing may
// send messages whose handlers post or quit.
bool TakeQueued(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    QueueState& queue = Queue();
    for (;;) {
        if (TakeFrom(queue.posted, msg, filter, filterMin, filterMax, remove) ||
            TakeQuit(msg, filterMin, filterMax, remove) ||
            TakeFrom(queue.input, msg, filter, filterMin, filterMax, remove))
            return true;
        if (queue.raw.empty())
            return false;
        const RawInput raw = std::move(queue.raw.front());
        queue.raw.pop_front();
        RouteInput(raw.event, raw.time);
    }
}

// The next ready message, in the queue's order of priority.
bool Take(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    if (TakeQueued(msg, filter, filterMin, filterMax, remove))
        return true;
    if (PassesFilter(nullptr, WM_PAINT, nullptr, filterMin, filterMax) && FindPaintWindow(msg, filter)) {
        *msg = Stamp(msg->hwnd, WM_PAINT, 0, 0);
        return true;
    }
    if (!PassesFilter(nullptr, WM_TIMER, nullptr, filterMin, filterMax) || !TakeDueTimer(msg, filter, remove))
        return false;
    msg->pt = Windows().cursor;
    return true;
}

// Shows what changed on the screen, then takes the display's input: waiting
// until the next timer is due, or only polling. The frame's text is drawn by
// then, and its fonts' files are closed until a glyph not made yet is drawn.
void Pump(bool block)
{
    ComposeScreen();
    CloseFontFiles();
    Display& display = CurrentDisplay();
    std::optional<Millis> deadline = NextTimerDue();
    if (!block)
        deadline = display.Now();
    std::vector<InputEvent>& events = Queue().arrived;
    events.clear();
    display.Wait(deadline, events);
    const DWORD arrived = DWORD(display.Now());
    for (InputEvent& event : events)
        Queue().raw.push_back({std::move(event), arrived});
}

void Remember(const MSG& msg, bool remove)
{
    if (remove)
        Queue().messageTime = LONG(msg.time);
}

}  // namespace

bool PassesFilter(HWND hwnd, UINT message, HWND filter, UINT filterMin, UINT filterMax)
{
    if ((filterMin || filterMax) && (message < filterMin || message > filterMax))
        return false;
    if (!filter || message == WM_QUIT)
        return true;
    return hwnd == filter || IsChild(filter, hwnd);
}

void QueueInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time)
{
    Queue().input.push_back(Stamp(hwnd, message, wParam, lParam, time));
}

void PurgeMessages(HWND hwnd)
{
    const auto addressed = [&](const MSG& msg) { return msg.hwnd == hwnd; };
    Queue().posted.erase_if(addressed);
    Queue().input.erase_if(addressed);
}

}  // namespace plat

using namespace plat;

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (!msg || (hwnd && !IsWindow(hwnd)))
        return -1;
    while (!Take(msg, hwnd, filterMin, filterMax, true))
        Pump(true);
    Remember(*msg, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg || (hwnd && !IsWindow(hwnd)))
        return FALSE;
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    if (!Take(msg, hwnd, filterMin, filterMax, remove)) {
        Pump(false);
        if (!Take(msg, hwnd, filterMin, filterMax, remove))
            return FALSE;
    }
    Remember(*msg, remove);
    return TRUE;
}

BOOL WaitMessage()
{
    MSG msg;
    while (!Take(&msg, nullptr, 0, 0, false))
        Pump(true);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    // Typed text arrives from the display as characters; the keys that type
    // control characters make theirs here.
    WPARAM character = 0;
    switch (msg->wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        character = msg->wParam;
        break;
    default:
        return FALSE;
    }
    Queue().posted.push_front(Stamp(msg->hwnd, WM_CHAR, character, msg->lParam));
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        CallTimerProc(*msg);
        return 0;
    }
    if (!IsWindow(msg->hwnd))
        return 0;
    if (msg->message != WM_PAINT)
        return Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    const int paints = PaintCount(msg->hwnd);
    const LRESULT result = Deliver(msg->hwnd, WM_PAINT, 0, 0);
    if (IsWindow(msg->hwnd) && PaintCount(msg->hwnd) == paints)
        ValidateRect(msg->hwnd, nullptr);
    return result;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    Queue().posted.push_back(Stamp(hwnd, message, wParam, lParam));
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Deliver(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    Queue().quit = true;
    Queue().quitCode = exitCode;
}

LONG GetMessageTime() { return Queue().messageTime; }

DWORD GetTickCount() { return DWORD(CurrentDisplay().Now()); }
