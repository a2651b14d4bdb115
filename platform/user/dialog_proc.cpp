// The default procedure of dialogs, and the calls on a dialog's state: its
// end, its units, its items' texts.
#include <strings.h>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/internal/dialog_state.h"
#include "platform/user/metrics.h"
#include "platform/user/modal_dialog.h"
#include "platform/user/paint.h"

namespace plat {

namespace {

constexpr WORD kButtonClicked = 0;  // BN_CLICKED

// Messages whose answer the dialog procedure returns itself instead of
// leaving it in DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    return message == WM_INITDIALOG || message == WM_QUERYDRAGICON ||
           (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

// The dialog background is the brush its WM_CTLCOLORDLG answers, or the button face colour.
LRESULT EraseDialog(HWND dialog, HDC hdc)
{
    RECT client;
    GetClientRect(dialog, &client);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(dialog, WM_CTLCOLORDLG, WPARAM(reinterpret_cast<UINT_PTR>(hdc)), reinterpret_cast<LPARAM>(dialog)));
    if (brush) {
        FillRect(hdc, &client, brush);
        return TRUE;
    }
    const OwnedGdi<HBRUSH> face(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    FillRect(hdc, &client, face.get());
    return TRUE;
}

bool IsDefaultPushButton(HWND control)
{
    char name[16];
    return GetClassName(control, name, int(sizeof name)) && strcasecmp(name, "button") == 0 &&
           (DWORD(GetWindowLong(control, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

LRESULT DefaultId(HWND dialog, const DialogState& state)
{
    if (state.defaultId)
        return MAKELONG(WORD(state.defaultId), DC_HASDEFID);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsDefaultPushButton(child))
            return MAKELONG(WORD(GetDlgCtrlID(child)), DC_HASDEFID);
    return 0;
}

LRESULT DefaultDialogHandling(HWND dialog, DialogState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state.font);
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        if (lParam)
            InvalidateRect(dialog, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        return EraseDialog(dialog, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
        // Closing a dialog is its Cancel command, as the Escape key is.
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, kButtonClicked),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
        return DefaultId(dialog, state);
    case DM_SETDEFID:
        state.defaultId = int(wParam);
        return TRUE;
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace

bool DialogEnded(HWND dialog, INT_PTR* result)
{
    const DialogState* state = FindDialogState(dialog);
    if (!state || !state->ended)
        return false;
    if (result)
        *result = state->result;
    return true;
}

}  // namespace plat

using namespace plat;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = FindDialogState(dialog);
    if (!state)
        return DefWindowProc(dialog, message, wParam, lParam);
    const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
    if (message == WM_NCDESTROY) {
        // The state goes with the window whatever the procedure answers.
        if (proc)
            proc(dialog, message, wParam, lParam);
        ForgetDialogState(dialog);
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    if (proc) {
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = proc(dialog, message, wParam, lParam);
        // The procedure's answer to WM_INITDIALOG decides the first focus, FALSE included.
        if (handled || message == WM_INITDIALOG)
            return AnswersDirectly(message) ? LRESULT(handled) : GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        // The procedure may have ended the window.
        state = FindDialogState(dialog);
        if (!state)
            return 0;
    }
    return DefaultDialogHandling(dialog, *state, message, wParam, lParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogState* state = FindDialogState(dialog);
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    // Wakes the modal loop up if it is waiting.
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    const DialogState* state = FindDialogState(dialog);
    if (!state || !rect)
        return FALSE;
    *rect = DialogUnitsToPixels(*rect, state->baseUnits);
    return TRUE;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize)
{
    const HWND item = GetDlgItem(dialog, id);
    if (!item) {
        if (buffer && bufferSize > 0)
            buffer[0] = '\0';
        return 0;
    }
    return UINT(GetWindowText(item, buffer, bufferSize));
}
