// Push buttons press on a left press and stay drawn pressed while the
// captured mouse is over them; a release over the button clicks it. Space
// does the same from the keyboard. Owner-drawn buttons leave every paint
// and every change of pressed or focus state to their parent (WM_DRAWITEM).
#include "platform/controls/button.h"

#include <string>

#include "platform/controls/controls_state.h"
#include "platform/controls/internal/control_colors.h"
#include "platform/controls/internal/control_state.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/draw3d.h"
#include "platform/controls/internal/offscreen.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_scope.h"
#include "platform/user/user.h"

namespace plat {

namespace {

ControlStates<ButtonState>& States() { return Controls().buttons; }

DWORD Kind(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

std::string TextOf(HWND hwnd)
{
    std::string text(std::size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(std::size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    return text;
}

SIZE ClientSize(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return {client.right, client.bottom};
}

void DrawOwner(HWND hwnd, const ButtonState& state, HDC hdc, UINT action)
{
    UINT itemState = 0;
    if (state.pushed)
        itemState |= ODS_SELECTED;
    if (GetFocus() == hwnd)
        itemState |= ODS_FOCUS;
    if (!IsWindowEnabled(hwnd))
        itemState |= ODS_DISABLED;
    const SIZE size = ClientSize(hwnd);
    const int id = GetDlgCtrlID(hwnd);
    DRAWITEMSTRUCT item{ODT_BUTTON, UINT(id), 0, action, itemState, hwnd, hdc, {0, 0, size.cx, size.cy}, 0};
    const ControlColors colors(hwnd, hdc, WM_CTLCOLORBTN, COLOR_BTNFACE);
    SendMessage(GetParent(hwnd), WM_DRAWITEM, WPARAM(id), reinterpret_cast<LPARAM>(&item));
}

void DrawPush(HWND hwnd, const ButtonState& state, HDC hdc)
{
    const SIZE size = ClientSize(hwnd);
    const Offscreen image(hdc, size);
    const HDC dc = image.Dc();
    // Push buttons keep the system colours; the parent is asked all the same,
    // as it expects to be before each button paint.
    const ControlColors colors(hwnd, dc, WM_CTLCOLORBTN, COLOR_BTNFACE);
    const RECT client{0, 0, size.cx, size.cy};
    FillColor(dc, client, GetSysColor(COLOR_BTNFACE));
    RECT body = client;
    const bool isDefault = Kind(hwnd) == BS_DEFPUSHBUTTON;
    if (isDefault) {
        const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
        Frame(dc, body, frame, frame);
        body = Deflate(body, 1);
    }
    const Edge edge = !state.pushed ? Edge::Raised : isDefault ? Edge::Pushed : Edge::Sunken;
    RECT face = DrawEdge3d(dc, body, edge);
    if (state.pushed)
        face = Offset(face, 1, 1);
    const SelectedObject font(dc, state.font);
    const bool enabled = IsWindowEnabled(hwnd);
    DrawCaption(dc, TextOf(hwnd).c_str(), face, enabled);
    if (enabled && GetFocus() == hwnd)
        DrawFocusDots(dc, Deflate(client, 4));
    image.Show();
}

// The state is a copy: the parent, asked for colours, may do anything to the button.
void Paint(HWND hwnd, const ButtonState state, HDC hdc, UINT action)
{
    if (Kind(hwnd) == BS_OWNERDRAW)
        DrawOwner(hwnd, state, hdc, action);
    else
        DrawPush(hwnd, state, hdc);
}

// Changes of state are drawn at once, as the user's hand makes them.
void Redraw(HWND hwnd, const ButtonState& state, UINT action)
{
    DrawControlNow(hwnd, [&](HDC hdc) { Paint(hwnd, state, hdc, action); });
}

void SetPushed(HWND hwnd, ButtonState& state, bool pushed)
{
    if (state.pushed == pushed)
        return;
    state.pushed = pushed;
    Redraw(hwnd, state, ODA_SELECT);
}

// The parent may destroy the button while it handles the click: nothing of
// the button is touched afterwards.
void Click(HWND hwnd) { NotifyParent(hwnd, BN_CLICKED); }

bool Inside(HWND hwnd, LPARAM lParam)
{
    const SIZE size = ClientSize(hwnd);
    return Contains({0, 0, size.cx, size.cy}, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// Ends a press of the mouse or of Space; true when it ends pressed, that is
// over the button.
bool EndPress(HWND hwnd, ButtonState& state)
{
    const bool wasPushed = state.pushed;
    const bool hadCapture = state.tracking;
    state.tracking = false;
    state.spaceDown = false;
    SetPushed(hwnd, state, false);
    if (hadCapture && GetCapture() == hwnd)
        ReleaseCapture();
    return wasPushed;
}

LRESULT GetDlgCode(HWND hwnd)
{
    switch (Kind(hwnd)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    default:
        return DLGC_BUTTON;
    }
}

void SetKind(HWND hwnd, DWORD kind, bool redraw)
{
    const auto style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    SetWindowLong(hwnd, GWL_STYLE, LONG((style & ~BS_TYPEMASK) | (kind & BS_TYPEMASK)));
    if (redraw)
        InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ButtonState* const found = StateFor(States(), hwnd, message);
    if (!found)
        return DefWindowProc(hwnd, message, wParam, lParam);
    ButtonState& state = *found;
    switch (message) {
    case WM_NCDESTROY:
        States().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return GetDlgCode(hwnd);
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        PaintControl(hwnd, [&](HDC hdc) { Paint(hwnd, state, hdc, ODA_DRAWENTIRE); });
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    case WM_ENABLE:
        if (!wParam)
            EndPress(hwnd, state);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        if (lParam)
            InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(state.font);
    case WM_SETFOCUS:
        Redraw(hwnd, state, ODA_FOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (state.tracking || state.spaceDown)
            EndPress(hwnd, state);
        Redraw(hwnd, state, ODA_FOCUS);
        return 0;
    case WM_LBUTTONDOWN: {
        ButtonState* pressed = FocusForPress(States(), hwnd);
        if (!pressed)
            return 0;
        pressed->tracking = true;
        SetCapture(hwnd);
        SetPushed(hwnd, *pressed, true);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.tracking)
            SetPushed(hwnd, state, Inside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP:
        if (state.tracking && EndPress(hwnd, state) && Inside(hwnd, lParam))
            Click(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the press is over, without a click.
        if (state.tracking && reinterpret_cast<HWND>(lParam) != hwnd)
            EndPress(hwnd, state);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && !state.tracking && !state.spaceDown) {
            state.spaceDown = true;
            SetPushed(hwnd, state, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && state.spaceDown && EndPress(hwnd, state))
            Click(hwnd);
        return 0;
    case BM_GETSTATE:
        return (state.pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
        SetPushed(hwnd, state, wParam != 0);
        return 0;
    case BM_SETSTYLE:
        SetKind(hwnd, DWORD(wParam), lParam != 0);
        return 0;
    case BM_CLICK:
        if (IsWindowEnabled(hwnd))
            Click(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterButtonClass() { plat::RegisterControlClass("BUTTON", &plat::ButtonProc, CS_DBLCLKS); }
