// The dialog keys: Tab and Shift+Tab move the focus through the tab stops,
// Enter runs the default button, Escape the Cancel command, and a control's
// mnemonic (Alt with its underlined letter, or the letter alone while a
// button has the focus) presses it. A control keeps the keys it asks for with
// WM_GETDLGCODE.
#include "platform/user/internal/dialog_keys.h"

#include <algorithm>
#include <vector>

#include "platform/user/dialog.h"
#include "platform/user/input.h"
#include "platform/user/modal_dialog.h"

namespace plat {

namespace {

constexpr WORD kButtonClicked = 0;  // BN_CLICKED
constexpr LRESULT kButtonCodes = DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

bool IsTabStop(HWND control) { return (GetWindowLong(control, GWL_STYLE) & WS_TABSTOP) && IsUsable(control); }

// The dialog's direct child that holds the window (itself or one of its ancestors).
HWND ControlOf(HWND dialog, HWND hwnd)
{
    while (hwnd && GetParent(hwnd) != dialog)
        hwnd = IsChild(dialog, hwnd) ? GetParent(hwnd) : nullptr;
    return hwnd;
}

// What the focused control keeps of the message; 0 without a focused control.
LRESULT CodeFor(HWND focus, const MSG& msg)
{
    return focus ? SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
}

// The command of a button the key stands for; a disabled button gives none.
void Command(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!button || IsWindowEnabled(button))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, kButtonClicked), reinterpret_cast<LPARAM>(button));
}

// Enter: a focused push button is pressed; otherwise the default button's command, or IDOK.
void Enter(HWND dialog, HWND focus, LRESULT code)
{
    if (focus && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        Command(dialog, GetDlgCtrlID(focus));
        return;
    }
    const auto defaultId = DWORD(SendMessage(dialog, DM_GETDEFID, 0, 0));
    Command(dialog, HIWORD(defaultId) == DC_HASDEFID ? int(LOWORD(defaultId)) : IDOK);
}

// Handles a dialog key; false when the key is not one, or the control keeps it.
bool DialogKey(HWND dialog, const MSG& msg)
{
    const HWND focus = ControlOf(dialog, GetFocus());
    const LRESULT code = CodeFor(focus, msg);
    if (code & DLGC_WANTMESSAGE)
        return false;
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return false;
        const BOOL backwards = (GetKeyState(int(VK_SHIFT)) & 0x8000) ? TRUE : FALSE;
        if (const HWND next = GetNextDlgTabItem(dialog, focus, backwards))
            FocusDialogControl(next);
        return true;
    }
    case VK_RETURN:
        Enter(dialog, focus, code);
        return true;
    case VK_ESCAPE:
        Command(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

// A character typed with Alt is always a mnemonic's; without Alt, only while
// a button that takes no characters has the focus.
bool Mnemonic(HWND dialog, const MSG& msg)
{
    const HWND focus = ControlOf(dialog, GetFocus());
    if (msg.message == WM_CHAR) {
        const LRESULT code = CodeFor(focus, msg);
        if (!(code & kButtonCodes) || (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)))
            return false;
    }
    return PressMnemonic(dialog, focus, static_cast<unsigned char>(msg.wParam));
}

}  // namespace

bool IsUsable(HWND control)
{
    const auto style = DWORD(GetWindowLong(control, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND FindControl(HWND dialog, HWND control, bool backwards, const std::function<bool(HWND)>& test)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    const std::size_t count = children.size();
    const auto at = std::find(children.begin(), children.end(), ControlOf(dialog, control));
    // Without a control the search starts just outside the list's end it walks from.
    std::size_t start = backwards ? 0 : count - 1;
    if (at != children.end())
        start = std::size_t(at - children.begin());
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t index = backwards ? (start + count - step) % count : (start + step) % count;
        if (test(children[index]))
            return children[index];
    }
    return nullptr;
}

void ClickButton(HWND dialog, HWND button)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), kButtonClicked),
                reinterpret_cast<LPARAM>(button));
}

}  // namespace plat

using namespace plat;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    return FindControl(dialog, control, previous != FALSE, IsTabStop);
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    if (msg->message == WM_KEYDOWN && DialogKey(dialog, *msg))
        return TRUE;
    if ((msg->message == WM_CHAR || msg->message == WM_SYSCHAR) && Mnemonic(dialog, *msg))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
