// How input, timers and painting feed the thread's queue.
#pragma once

#include <optional>

#include "platform/display/display.h"
#include "platform/user/queue.h"

namespace plat {

// Queues a message of the input being routed, stamped with its time and the cursor.
void QueueInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD time);
// Turns one event of the display, taken from the queue, into messages, state
// changes or the quit request, by the capture, focus and windows of now.
void RouteInput(const InputEvent& event, DWORD time);
// Drops the messages waiting for a window that has ended.
void PurgeMessages(HWND hwnd);

// Whether a message passes GetMessage's window and range filter.
bool PassesFilter(HWND hwnd, UINT message, HWND filter, UINT filterMin, UINT filterMax);

// The earliest time a timer is due, if any timer runs.
std::optional<Millis> NextTimerDue();
// WM_TIMER of the first due timer that passes the filter; a removed one restarts its period.
bool TakeDueTimer(MSG* msg, HWND filter, bool remove);
// Calls the timer procedure of a WM_TIMER, if a live timer has it; returns whether it did.
bool CallTimerProc(const MSG& msg);

// WM_PAINT for the first visible window with an invalid area that passes the filter.
bool FindPaintWindow(MSG* msg, HWND filter);
// How many BeginPaint calls a window has had; used to validate a window whose
// WM_PAINT handler never painted, which would otherwise be asked again forever.
int PaintCount(HWND hwnd);

}  // namespace plat
