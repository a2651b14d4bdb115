// The "msctls_updown32" window class: a pair of arrows that propose steps
// of a position within a range. The arrow toward the upper bound proposes
// +1 when the upper bound is the larger, -1 when it is the smaller (as in the
// range a control starts with: lower 100, upper 0). Before each step the
// parent gets UDN_DELTAPOS and may refuse the step by answering non-zero.
// Held down, an arrow repeats. UDS_HORZ puts the arrows side by side (left
// toward the lower bound, right toward the upper one), UDS_WRAP makes a
// step past one end continue at the other.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

inline constexpr UINT UDM_SETRANGE = WM_USER + 101;    // lParam: upper in the low word, lower in the high word
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;    // the same packing
inline constexpr UINT UDM_SETPOS = WM_USER + 103;      // the low word of lParam; returns the previous position
inline constexpr UINT UDM_GETPOS = WM_USER + 104;      // the position in the low word, 0 in the high word
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111;  // wParam lower, lParam upper
inline constexpr UINT UDM_GETRANGE32 = WM_USER + 112;  // wParam and lParam point to the lower and upper bound
inline constexpr UINT UDM_SETPOS32 = WM_USER + 113;    // lParam; returns the previous position
inline constexpr UINT UDM_GETPOS32 = WM_USER + 114;

inline constexpr UINT UDN_DELTAPOS = UINT(-722);

// WM_NOTIFY's record for UDN_DELTAPOS: the position and the proposed change.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;

// Delays of the repeat while an arrow is held, in milliseconds.
inline constexpr UINT kUpDownFirstRepeat = 400;
inline constexpr UINT kUpDownRepeat = 100;

// Registers the class; registering it again does nothing.
void RegisterUpDownClass();
