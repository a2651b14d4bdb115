// Window timers: WM_TIMER to the window every period until KillTimer or the
// window's end. A timer message is made only when the queue has nothing else,
// and one at a time: a late timer fires once, not once per missed period.
#pragma once

#include "platform/base/types.h"

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// The timer's id (a new one, for a null window), or 0 for a window that does
// not exist. Setting an existing id again restarts it with the new period.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// A window timer whose message may come up to slack milliseconds late, to
// share a wake with another timer due meanwhile: a caret's blink, which need
// not wake the program on its own. It keeps its period's cadence.
UINT_PTR SetTimerWithSlack(HWND hwnd, UINT_PTR id, UINT elapse, UINT slack);
