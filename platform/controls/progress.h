// The "msctls_progress32" window class: a bar that fills from the left as
// its position goes from the low end of its range to the high end. The
// position always stays inside the range.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

inline constexpr UINT PBM_SETRANGE = WM_USER + 1;    // lParam: low in the low word, high in the high word
inline constexpr UINT PBM_SETPOS = WM_USER + 2;      // returns the previous position
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;    // adds wParam; returns the previous position
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;     // returns the previous step
inline constexpr UINT PBM_STEPIT = WM_USER + 5;      // adds the step, starting over past the end
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;  // wParam low, lParam high
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;    // wParam TRUE: the low end, FALSE: the high end
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

// Filled by PBM_GETRANGE when lParam points to one.
struct PBRANGE {
    int iLow;
    int iHigh;
};

// Registers the class; registering it again does nothing.
void RegisterProgressClass();
