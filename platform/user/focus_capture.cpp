// Keyboard focus, mouse capture, the cursor and the keys held down.
#include "platform/user/input.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

// A null handle gives false, so input state that is not set never matches.
bool IsSelfOrChild(HWND parent, HWND hwnd) { return hwnd && (hwnd == parent || IsChild(parent, hwnd)); }

}  // namespace

// Takes a window and its descendants out of the input state. It depends on IsChild, so the parent
// links must still be in place when it runs.
void ForgetInputWindow(HWND hwnd)
{
    WindowState& state = Windows();
    if (IsSelfOrChild(hwnd, state.focus)) {
        const HWND lost = state.focus;
        // Each field is cleared before its message goes out, so a handler that asks for the focus
        // or the capture no longer sees the window that is leaving.
        state.focus = nullptr;
        Deliver(lost, WM_KILLFOCUS, 0, 0);
    }
    if (IsSelfOrChild(hwnd, state.capture)) {
        const HWND lost = state.capture;
        state.capture = nullptr;
        Deliver(lost, WM_CAPTURECHANGED, 0, 0);
    }
    if (IsSelfOrChild(hwnd, state.dragging))
        state.dragging = nullptr;
    // SetFocus stores top-level windows here, so comparing the handle itself is enough.
    if (state.active == hwnd)
        state.active = nullptr;
}

}  // namespace plat

using namespace plat;

// Returns the window that had the focus. Null is also the answer for a refused window, one that is
// dead, being destroyed or disabled, and then nothing changes. Passing null takes the focus away
// but leaves the active window as it is.
HWND SetFocus(HWND hwnd)
{
    WindowState& state = Windows();
    const HWND previous = state.focus;
    if (hwnd) {
        Window* window = LookupWindow(hwnd);
        if (!window || window->destroying || !IsWindowEnabled(hwnd))
            return nullptr;
        // Done before the early return below, so the active window is updated even if the focus
        // stays put.
        state.active = TopLevelOf(*window).hwnd;
    }
    if (hwnd == previous)
        return previous;
    state.focus = hwnd;
    Deliver(previous, WM_KILLFOCUS, WPARAM(reinterpret_cast<UINT_PTR>(hwnd)), 0);
    // The focus may have moved again while the old window let go of it.
    if (state.focus == hwnd)
        Deliver(hwnd, WM_SETFOCUS, WPARAM(reinterpret_cast<UINT_PTR>(previous)), 0);
    return previous;
}

HWND GetFocus() { return Windows().focus; }

HWND SetCapture(HWND hwnd)
{
    WindowState& state = Windows();
    const HWND previous = state.capture;
    const Window* window = LookupWindow(hwnd);
    // A refused window leaves the capture alone, and the caller gets the current holder back.
    if (!window || window->destroying || previous == hwnd)
        return previous;
    // The new holder is stored first, so the old one already sees it from GetCapture while
    // handling WM_CAPTURECHANGED.
    state.capture = hwnd;
    Deliver(previous, WM_CAPTURECHANGED, 0, LPARAM(reinterpret_cast<UINT_PTR>(hwnd)));
    return previous;
}

BOOL ReleaseCapture()
{
    WindowState& state = Windows();
    const HWND previous = state.capture;
    // Cleared before the message, so a handler that calls GetCapture finds none.
    state.capture = nullptr;
    Deliver(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return Windows().capture; }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = Windows().cursor;
    return TRUE;
}

// Mouse buttons come from the button mask, other keys from the key table; a code outside the table
// counts as not held.
short GetKeyState(int virtualKey)
{
    const WindowState& state = Windows();
    bool held = false;
    if (virtualKey == int(VK_LBUTTON))
        held = state.buttons & MK_LBUTTON;
    else if (virtualKey == int(VK_RBUTTON))
        held = state.buttons & MK_RBUTTON;
    else if (virtualKey == int(VK_MBUTTON))
        held = state.buttons & MK_MBUTTON;
    else if (virtualKey >= 0 && virtualKey < int(state.keys.size()))
        held = state.keys[std::size_t(virtualKey)];
    // Only the top bit is reported, so a held key gives a negative short; the low toggle bit stays
    // 0.
    return held ? short(0x8000) : short(0);
}
