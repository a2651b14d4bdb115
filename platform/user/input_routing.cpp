// Display input becomes window messages when a loop takes it from the queue:
// the mouse goes to the capture window or to the window found by hit testing,
// keys and text to the focus window, and the display's focus changes become
// WM_ACTIVATEAPP. A move or a press lets the window under a free mouse set
// the cursor first.
#include <string>

#include "platform/base/cp1252.h"
#include "platform/user/input.h"
#include "platform/user/internal/cursor_setting.h"
#include "platform/user/internal/hit_test.h"
#include "platform/user/internal/queue_internal.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

// Any button other than right and middle counts as left, as in ButtonMessage.
WPARAM ButtonFlag(MouseButton button)
{
    switch (button) {
    case MouseButton::Right:
        return MK_RBUTTON;
    case MouseButton::Middle:
        return MK_MBUTTON;
    default:
        return MK_LBUTTON;
    }
}

UINT ButtonMessage(MouseButton button, bool down)
{
    switch (button) {
    case MouseButton::Right:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case MouseButton::Middle:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
}

// RouteInput updates the button bits before routing, so a press carries its own flag and a release
// no longer does.
WPARAM KeyFlags()
{
    const WindowState& state = Windows();
    return state.buttons | (state.keys[VK_SHIFT] ? MK_SHIFT : 0) | (state.keys[VK_CONTROL] ? MK_CONTROL : 0);
}

// Works on its own copy of the point. Each coordinate is cut to 16 bits, so a captured mouse 5
// pixels left of the client area gives 0xFFFB, which the receiver must read as signed.
LPARAM ClientPoint(HWND hwnd, POINT screen)
{
    ScreenToClient(hwnd, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// 0 means there is no counterpart here, and RouteMouse then drops the message, as with right and
// middle presses on a frame.
UINT NonClientMessage(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE:
        return WM_NCMOUSEMOVE;
    case WM_LBUTTONDOWN:
        return WM_NCLBUTTONDOWN;
    case WM_LBUTTONUP:
        return WM_NCLBUTTONUP;
    default:
        return 0;
    }
}

bool SetsCursor(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN ||
           message == WM_MBUTTONDOWN;
}

void RouteMouse(UINT message, POINT screen, DWORD time)
{
    const WindowState& state = Windows();
    // A capture window gets client messages wherever the mouse is, with no hit test and no cursor
    // request. IsWindow guards against a handle that outlived its window.
    if (IsWindow(state.capture)) {
        QueueInput(state.capture, message, KeyFlags(), ClientPoint(state.capture, screen), time);
        return;
    }
    const Hit hit = HitTest(screen);
    // Asked before the hit code is sorted out, so frames and empty screen take part too.
    if (SetsCursor(message))
        AskForCursor(hit, message);
    if (hit.code == HTCLIENT) {
        QueueInput(hit.hwnd, message, KeyFlags(), ClientPoint(hit.hwnd, screen), time);
        return;
    }
    // HTNOWHERE and HTERROR swallow the mouse; other areas get the non-client messages.
    if (hit.code == HTNOWHERE || hit.code == HTERROR || !hit.hwnd)
        return;
    // Non-client messages carry the HT code in wParam and keep the point in screen coordinates.
    if (const UINT nonClient = NonClientMessage(message))
        QueueInput(hit.hwnd, nonClient, WPARAM(hit.code), MAKELPARAM(screen.x, screen.y), time);
}

void Drag(POINT screen)
{
    const WindowState& state = Windows();
    // The position comes from the whole distance since the start, not from the last step, so no
    // error builds up: origin (100, 80), start (150, 90) and mouse (170, 85) give (120, 75).
    SetWindowPos(state.dragging, nullptr, state.dragOrigin.x + (screen.x - state.dragStart.x),
                 state.dragOrigin.y + (screen.y - state.dragStart.y), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void Activate(bool active)
{
    WindowState& state = Windows();
    if (state.appActive == active)
        return;
    state.appActive = active;
    // A drag ends with the focus, as the button's release may not arrive afterwards.
    if (!active)
        state.dragging = nullptr;
    // A copy, since a WM_ACTIVATEAPP handler may open or close top-level windows.
    const std::vector<HWND> tops = state.topLevels;
    for (HWND top : tops)
        Deliver(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// Falls back from the focus window to the active one. With neither, the input is dropped, though
// Key has by then recorded the key's state.
HWND KeyTarget()
{
    const WindowState& state = Windows();
    if (IsWindow(state.focus))
        return state.focus;
    return IsWindow(state.active) ? state.active : nullptr;
}

constexpr LPARAM kAltDown = LPARAM(KF_ALTDOWN) << 16;

// Keys and text with Alt are the system's: mnemonics, never typing. Alt with
// Ctrl is AltGr, which types characters.
bool SystemInput(const WindowState& state, bool altHeld) { return altHeld && !state.keys[VK_CONTROL]; }

// Alt's own press is a system key, and so is its release.
void Key(UINT virtualKey, bool down, DWORD time)
{
    WindowState& state = Windows();
    // Both old states must be read before the table changes: the first tells a repeat from a fresh
    // press, the second makes Alt's own release a system key.
    const bool repeat = state.keys[virtualKey & 0xFF];
    const bool altBefore = state.keys[VK_MENU];
    state.keys[virtualKey & 0xFF] = down;
    const bool altHeld = state.keys[VK_MENU];
    if (const HWND target = KeyTarget()) {
        // The low bits hold a repeat count of 1, bit 30 says the key was down before, and bit 31
        // marks a release.
        LPARAM flags = down ? (repeat ? LPARAM(0x40000001) : 1) : LPARAM(0xC0000001);
        UINT message = down ? WM_KEYDOWN : WM_KEYUP;
        if (SystemInput(state, altBefore || altHeld)) {
            message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
            // Releasing Alt itself gives WM_SYSKEYUP without this bit, because altHeld is already
            // false.
            flags |= altHeld ? kAltDown : 0;
        }
        QueueInput(target, message, virtualKey, flags, time);
    }
}

void Type(const std::string& utf8, DWORD time)
{
    const HWND target = KeyTarget();
    if (!target)
        return;
    const WindowState& state = Windows();
    const bool system = SystemInput(state, state.keys[VK_MENU]);
    // One message per Cp1252 character. The cast keeps a byte such as 0xE9 at 233 where a signed
    // char would turn negative.
    for (char c : Cp1252FromUtf8(utf8))
        QueueInput(target, system ? WM_SYSCHAR : WM_CHAR, WPARAM(static_cast<unsigned char>(c)),
                   system ? 1 | kAltDown : 1, time);
}

}  // namespace

// Starts moving a top-level window with the mouse, as the default handling of
// a left press on a caption does.
void BeginCaptionDrag(HWND hwnd)
{
    WindowState& state = Windows();
    Window* window = LookupWindow(hwnd);
    // If the left button is already up, the release that would end the drag has passed and the
    // window would stick to the mouse.
    if (!window || !(state.buttons & MK_LBUTTON))
        return;
    // A caption press in a child window moves the top-level window that holds it.
    Window& top = TopLevelOf(*window);
    state.dragging = top.hwnd;
    state.dragStart = state.cursor;
    state.dragOrigin = {top.rect.left, top.rect.top};
}

void RouteInput(const InputEvent& event, DWORD time)
{
    WindowState& state = Windows();
    switch (event.kind) {
    case InputKind::MouseMove:
        // Stored before routing, because QueueInput stamps messages with the cursor.
        state.cursor = event.point;
        if (IsWindow(state.dragging))
            Drag(event.point);
        else
            RouteMouse(WM_MOUSEMOVE, event.point, time);
        break;
    case InputKind::ButtonDown:
    case InputKind::ButtonUp: {
        const bool down = event.kind == InputKind::ButtonDown;
        state.cursor = event.point;
        if (down)
            state.buttons |= ButtonFlag(event.button);
        else
            state.buttons &= ~ButtonFlag(event.button);
        // During a drag no button event reaches a window. The left release ends the drag and is
        // swallowed too, but the button bits above stay current.
        if (IsWindow(state.dragging)) {
            if (!down && event.button == MouseButton::Left)
                state.dragging = nullptr;
            break;
        }
        RouteMouse(ButtonMessage(event.button, down), event.point, time);
        break;
    }
    case InputKind::Wheel: {
        state.cursor = event.point;
        const Hit hit = HitTest(event.point);
        // The capture window comes before the one under the mouse, yet the hit test still runs,
        // and HTERROR drops the wheel in both cases. The point stays in screen coordinates.
        const HWND target = IsWindow(state.capture) ? state.capture : hit.hwnd;
        if (target && hit.code != HTERROR)
            QueueInput(target, WM_MOUSEWHEEL, MAKEWPARAM(int(KeyFlags()), event.wheelDelta),
                       MAKELPARAM(event.point.x, event.point.y), time);
        break;
    }
    case InputKind::KeyDown:
    case InputKind::KeyUp:
        Key(event.virtualKey, event.kind == InputKind::KeyDown, time);
        break;
    case InputKind::Text:
        Type(event.text, time);
        break;
    case InputKind::FocusGained:
    case InputKind::FocusLost:
        Activate(event.kind == InputKind::FocusGained);
        break;
    case InputKind::Quit:
        PostQuitMessage(0);
        break;
    }
}

}  // namespace plat
