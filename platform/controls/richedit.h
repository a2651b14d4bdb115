// The "RICHEDIT" window class: a read-only-capable rich text box that takes
// its contents as an RTF or plain-text stream, lays the paragraphs out with
// word wrap, scrolls vertically and lets the user select and copy.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

inline constexpr UINT EM_EXGETSEL = WM_USER + 52;
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;  // wParam TRUE: the system colour; returns the old colour
inline constexpr UINT EM_STREAMIN = WM_USER + 73;       // wParam: SF_ flags, lParam: EDITSTREAM*

// Stream formats of EM_STREAMIN.
inline constexpr UINT SF_TEXT = 0x0001;
inline constexpr UINT SF_RTF = 0x0002;
inline constexpr UINT SFF_PLAINRTF = 0x4000;
inline constexpr UINT SFF_SELECTION = 0x8000;

// Called until it delivers 0 bytes or returns non-zero (an error): it fills
// at most cb bytes of pbBuff and stores how many in *pcb.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

struct EDITSTREAM {
    DWORD_PTR dwCookie;
    DWORD dwError;
    EDITSTREAMCALLBACK pfnCallback;
};

// A character range; cpMax -1 means the end of the text.
struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};

// Registers the class; registering it again does nothing.
void RegisterRichEditClass();
