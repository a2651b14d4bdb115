// Window message numbers, hit-test codes and the parameters messages carry.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
// The message loop makes this one when no posted message, quit request or input passes the filter,
// so several invalidations of a window can end in one paint.
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
// PostQuitMessage sets a flag and puts nothing in the posted queue. A window filter lets the
// message through, but a range of numbers without 0x0012 holds it back.
inline constexpr UINT WM_QUIT = 0x0012;
// A nonzero answer means the background is drawn; BeginPaint then reports fErase as FALSE.
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C;
inline constexpr UINT WM_CTLCOLOR = 0x0019;  // stands for all the WM_CTLCOLOR... messages in message maps
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_GETICON = 0x007F;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCHITTEST = 0x0084;
// BeginPaint sends it with wParam 1, for the whole frame, ahead of WM_ERASEBKGND.
inline constexpr UINT WM_NCPAINT = 0x0085;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
// TranslateMessage puts this at the front of the posted queue for Backspace, Tab, Enter and
// Escape, so that it comes before messages already waiting.
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
// Taken last, after paints. With a nonzero lParam, DispatchMessage calls a timer procedure instead
// of the window's.
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
// These seven run without a gap in the order of the CTLCOLOR_ kinds, so the kind is the number
// less this one: 0x0138 - 0x0132 = 6, CTLCOLOR_STATIC.
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_USER = 0x0400;

// Both ends belong to a filter's range. 0x0200 to 0x020A takes in the wheel but neither
// WM_CAPTURECHANGED nor the WM_NC... mouse messages.
inline constexpr UINT WM_MOUSEFIRST = WM_MOUSEMOVE;
inline constexpr UINT WM_MOUSELAST = WM_MOUSEWHEEL;
inline constexpr UINT WM_KEYFIRST = WM_KEYDOWN;
// Past WM_SYSCHAR, so that the range holds the Alt key messages too, and below WM_INITDIALOG at
// 0x0110.
inline constexpr UINT WM_KEYLAST = 0x0109;

// WM_NCHITTEST results.
inline constexpr LRESULT HTERROR = -2;
inline constexpr LRESULT HTTRANSPARENT = -1;
inline constexpr LRESULT HTNOWHERE = 0;
inline constexpr LRESULT HTCLIENT = 1;
inline constexpr LRESULT HTCAPTION = 2;
inline constexpr LRESULT HTVSCROLL = 7;
inline constexpr LRESULT HTBORDER = 18;

// The high word of a key message's lParam: Alt was held (the context code).
inline constexpr WORD KF_ALTDOWN = 0x2000;

// wParam of mouse messages: the buttons and keys held down.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// Single bits, so that several can be held at once: left button with Ctrl is 0x0001 | 0x0008 =
// 0x0009.
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// The low word of WM_VSCROLL's wParam; the high word carries the position of
// SB_THUMBPOSITION and SB_THUMBTRACK.
inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

// One notch of a mouse wheel in WM_MOUSEWHEEL's delta.
inline constexpr int WHEEL_DELTA = 120;

// wParam of WM_ACTIVATE.
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;

// The kinds of WM_CTLCOLOR... message, in order from WM_CTLCOLORMSGBOX.
inline constexpr UINT CTLCOLOR_MSGBOX = 0;
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2;
inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_DLG = 4;
inline constexpr UINT CTLCOLOR_SCROLLBAR = 5;
inline constexpr UINT CTLCOLOR_STATIC = 6;

// wParam of WM_SETICON.
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

// Notifications carried by WM_NOTIFY.
struct NMHDR {
    // Larger notification structures begin with this header, so a receiver reads code through it
    // before casting to the full type.
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Each half is cut to 16 bits: (-1, 5) packs to 0x0005FFFF, and GET_X_LPARAM reads -1 back.
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(MAKELONG(WORD(lo), WORD(hi))); }
// The step through DWORD keeps a high half of 0x8000 or more from being sign-extended into a
// 64-bit WPARAM: (0, -120) gives 0xFF880000.
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(DWORD(MAKELONG(WORD(lo), WORD(hi)))); }
// Signed coordinates packed in an lParam.
constexpr int GET_X_LPARAM(LPARAM lp) { return int(short(LOWORD(DWORD_PTR(lp)))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(short(HIWORD(DWORD_PTR(lp)))); }
// The cast to short restores the sign: a high word of 0xFF88 is -120, one notch towards the user,
// where plain widening would give 65416.
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return int(short(HIWORD(wp))); }
