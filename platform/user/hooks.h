// Window-creation hooks: a procedure called for each window being created,
// after its handle exists and before its first message, so that a class
// library can attach its object to the window and subclass it.
#pragma once

#include "platform/base/types.h"
#include "platform/user/window.h"

PLATFORM_DECLARE_HANDLE(HHOOK);

using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_CBT = 5;
inline constexpr int HCBT_CREATEWND = 3;

// lParam of HCBT_CREATEWND; wParam is the new window.
struct CBT_CREATEWND {
    CREATESTRUCT* lpcs;
    HWND hwndInsertAfter;
};

// Only WH_CBT hooks of the calling thread exist; null for any other kind.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the hook installed before this one, if any.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
