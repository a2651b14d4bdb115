// The dialog manager: dialogs made from templates, their default procedure,
// the dialog keys, and the modal run of a dialog.
#pragma once

#include "platform/base/types.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace plat {
struct DialogTemplate;
}  // namespace plat

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The window class of dialogs; its procedure is DefDlgProc.
inline LPCSTR const WC_DIALOG = "#32770";
inline constexpr int DWLP_DLGPROC = int(sizeof(LONG_PTR));
inline constexpr int DLGWINDOWEXTRA = 3 * int(sizeof(LONG_PTR));

// Command identifiers of the standard dialog buttons, and modal results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What a control answers to WM_GETDLGCODE: the keys it keeps for itself and its kind.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Dialog messages: the default push button's id (high word DC_HASDEFID when there is one).
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Creates the dialog and its controls, sends WM_INITDIALOG with initParam and,
// when the procedure answers TRUE, puts the focus on the first tab stop.
// Null when the template is missing or a control cannot be created (for
// instance a class that is not registered).
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam);
HWND CreateDialogIndirectParam(HINSTANCE instance, const plat::DialogTemplate* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam);
// Runs the dialog modally; returns the value given to EndDialog, -1 when the
// dialog cannot be created.
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const plat::DialogTemplate* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles the dialog keys (Tab, Shift+Tab, Enter, Escape) of a message for the
// dialog or one of its controls, and dispatches the other messages of those
// windows; FALSE for the messages of other windows, which it leaves alone.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);

// Dialog units to pixels, with the dialog font's base units.
BOOL MapDialogRect(HWND dialog, LPRECT rect);
// The next (or previous) visible, enabled WS_TABSTOP control after control,
// wrapping round; the first (or last) one when control is null.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize);
