// The "RICHEDIT" window class: a rich text box that takes its contents as an
// RTF or plain-text stream, lays the paragraphs out with word wrap in the
// documents' fonts, scrolls vertically (WS_VSCROLL adds a scroll bar in its
// frame; the wheel and the keys scroll it too) and lets the user select and
// copy. ES_READONLY (or EM_SETREADONLY) stops typing, erasing and pasting:
// they only beep. Without it, typed text, Enter, Backspace, Delete, cut and
// paste edit the contents as plain text in the formats where they land.
// WM_GETTEXT gives the text with CR LF between paragraphs; character
// positions count in that text.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

inline constexpr UINT EM_EXGETSEL = WM_USER + 52;
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;  // wParam TRUE: the system colour; returns the old colour
inline constexpr UINT EM_STREAMIN = WM_USER + 73;       // wParam: SF_ flags, lParam: EDITSTREAM*

// The multi-line edit messages the control answers besides the edit's
// EM_SETSEL and EM_SETREADONLY: lines are the laid-out lines.
inline constexpr UINT EM_LINESCROLL = 0x00B6;  // lParam: lines to scroll down (negative: up)
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
inline constexpr UINT EM_POSFROMCHAR = 0x00D6;  // wParam: POINTL* set to the top left of character lParam
inline constexpr UINT EM_CHARFROMPOS = 0x00D7;  // lParam: POINTL*; returns the position nearest to the point

// Points of EM_POSFROMCHAR and EM_CHARFROMPOS, in client coordinates.
using POINTL = POINT;

// Stream formats of EM_STREAMIN.
inline constexpr UINT SF_TEXT = 0x0001;
inline constexpr UINT SF_RTF = 0x0002;
inline constexpr UINT SFF_PLAINRTF = 0x4000;
inline constexpr UINT SFF_SELECTION = 0x8000;

// EM_STREAMIN offers the callback a buffer of this many bytes at each call.
inline constexpr LONG kRichEditStreamCapacity = 4096;

// Called until it delivers 0 bytes or returns non-zero (an error): it fills
// at most cb bytes of pbBuff and stores how many in *pcb.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

// EM_STREAMIN sets dwError to the callback's error, or to
// kStreamCountTooLarge when the callback claimed more bytes than it was
// offered. Either way the stream stops there and the control keeps what came
// before; EM_STREAMIN returns the number of bytes it kept. Without
// SFF_SELECTION they replace everything (the view goes back to the top, the
// caret to the start); with it they replace the selection.
struct EDITSTREAM {
    DWORD_PTR dwCookie;
    DWORD dwError;
    EDITSTREAMCALLBACK pfnCallback;
};
inline constexpr DWORD kStreamCountTooLarge = 0xFFFFFFFF;

// A character range; cpMax -1 means the end of the text.
struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};

// Registers the class; registering it again does nothing.
void RegisterRichEditClass();
