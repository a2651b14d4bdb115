// The thread's message queue and loop. Posted messages come out first, then
// the quit request, then input, then WM_PAINT for an invalid window, then
// WM_TIMER for a due timer. When nothing is ready GetMessage blocks in the
// display's wait; PeekMessage only polls it.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;  // the cursor's screen position when the message was queued
};
using LPMSG = MSG*;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// FALSE for WM_QUIT, -1 for a filter window that does not exist, TRUE otherwise.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Blocks until a message is ready (without taking it).
BOOL WaitMessage();
// Queues WM_CHAR messages for the text typed with a key; TRUE if it made any.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// FALSE for a window that does not exist (a null window posts to the thread).
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// 0 for a window that does not exist.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// The time of the message being processed, in milliseconds of the display's clock.
LONG GetMessageTime();
DWORD GetTickCount();
