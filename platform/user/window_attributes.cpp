// Window longs, texts, visibility and enabling.
#include <algorithm>
#include <cstring>

#include "platform/user/input.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/queue.h"

using namespace plat;

namespace {

// Extra window memory is kept as whole LONG_PTR slots, so the byte offset must be a multiple of
// their size. With 8-byte slots, index 8 reaches slot 1, while index 4 and an offset past the end
// give null. Negative offsets are turned away before the cast to size_t could make them huge.
LONG_PTR* ExtraSlot(Window& window, int index)
{
    if (index < 0 || index % int(sizeof(LONG_PTR)) != 0)
        return nullptr;
    const std::size_t slot = std::size_t(index) / sizeof(LONG_PTR);
    return slot < window.extra.size() ? &window.extra[slot] : nullptr;
}

// Cuts the text to fit and always ends it with a terminator, which the returned length leaves out.
// "hello" into a buffer of 4 gives "hel" and returns 3.
int CopyText(const std::string& text, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    const int length = std::min(int(text.size()), bufferSize - 1);
    std::memcpy(buffer, text.data(), std::size_t(length));
    buffer[length] = '\0';
    return length;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return 0;
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->proc);
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWL_HWNDPARENT:
        // A child reports its parent; only a window without one reports its owner.
        return reinterpret_cast<LONG_PTR>(window->parent ? window->parent : window->owner);
    case GWL_STYLE:
        return LONG_PTR(window->style);
    case GWL_EXSTYLE:
        return LONG_PTR(window->exStyle);
    case GWL_ID:
        return window->id;
    case GWL_USERDATA:
        return window->userData;
    default:
        const LONG_PTR* slot = ExtraSlot(*window, index);
        return slot ? *slot : 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return 0;
    // Read before the switch changes anything. A result of 0 is ambiguous for callers: it can be a
    // failure or a stored zero.
    const LONG_PTR previous = GetWindowLongPtr(hwnd, index);
    switch (index) {
    case GWL_WNDPROC:
        // A null procedure would leave the window deaf; keep the old one.
        if (value)
            window->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_HINSTANCE:
        window->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWL_HWNDPARENT:
        // A child keeps its parent: the call changes nothing and still returns the parent's
        // handle.
        if (!window->parent) {
            // An owner chain that comes back to the window would never end.
            const Window* owner = LookupWindow(reinterpret_cast<HWND>(value));
            // The walk begins at the proposed owner itself, so a window named as its own owner is
            // refused too, before anything is stored.
            for (const Window* link = owner; link; link = LookupWindow(link->owner))
                if (link == window)
                    return 0;
            // A value that names no window clears the owner.
            window->owner = owner ? owner->hwnd : nullptr;
        }
        break;
    case GWL_STYLE:
        // Visibility changes only through ShowWindow, which also repaints.
        window->style = (DWORD(value) & ~WS_VISIBLE) | (window->style & WS_VISIBLE);
        break;
    case GWL_EXSTYLE:
        window->exStyle = DWORD(value);
        break;
    case GWL_ID:
        window->id = value;
        break;
    case GWL_USERDATA:
        window->userData = value;
        break;
    default:
        if (LONG_PTR* slot = ExtraSlot(*window, index))
            *slot = value;
        else
            return 0;
    }
    return previous;
}

int GetClassName(HWND hwnd, LPSTR buffer, int bufferSize)
{
    const Window* window = LookupWindow(hwnd);
    return window ? CopyText(window->windowClass->name, buffer, bufferSize) : 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    // Ended before the message goes out, so the caller holds an empty string if the window's
    // procedure writes nothing.
    buffer[0] = '\0';
    return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetWindowText(HWND hwnd, LPCSTR text)
{
    return IsWindow(hwnd) ? BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text))) : FALSE;
}

namespace plat {

// The default handling of the text messages.
LRESULT DefaultText(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        // A null pointer clears the text.
        window.text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT:
        return CopyText(window.text, reinterpret_cast<LPSTR>(lParam), int(wParam));
    // Whatever is not a set or a get is answered with the length, so callers must pass only the
    // text messages here.
    default:
        return LRESULT(window.text.size());
    }
}

}  // namespace plat

// The result tells whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    // Showing a window whose own bit is already set does nothing at all: no message, no repaint
    // and no activation.
    if (show == wasVisible)
        return wasVisible;
    Deliver(hwnd, WM_SHOWWINDOW, show, 0);
    // The handler of WM_SHOWWINDOW may have destroyed the window, so the old pointer can't be used
    // past this point.
    window = LookupWindow(hwnd);
    if (!window)
        return wasVisible;
    if (show) {
        window->style |= WS_VISIBLE;
        InvalidateAll(*window);
        // Only a window without a parent becomes active, and the two commands that show without
        // activating leave the active window as it was.
        if (!window->parent && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE)
            Windows().active = hwnd;
    } else {
        MarkScreenDirty(ScreenRect(*window));
        // A child is drawn in its top-level window's surface, so its parent has to repaint the
        // area it leaves. The child's rectangle is already in the parent's client coordinates.
        if (Window* parent = LookupWindow(window->parent)) {
            RECT area = window->rect;
            InvalidateWindow(*parent, &area, true);
        }
        window->style &= ~WS_VISIBLE;
        ForgetInputWindow(hwnd);
        if (Windows().active == hwnd)
            Windows().active = nullptr;
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    // The window's own bit is not enough: a visible child of a hidden parent gives FALSE.
    const Window* window = LookupWindow(hwnd);
    return window && IsShown(*window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND) { return FALSE; }

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    // Nothing to do when the state already matches. Enabling an enabled window compares true with
    // true and returns 0 without a message.
    if (bool(enable) == !wasDisabled)
        return wasDisabled;
    if (enable)
        window->style &= ~WS_DISABLED;
    else {
        window->style |= WS_DISABLED;
        ForgetInputWindow(hwnd);
    }
    // Sent after the style has changed, so a handler that asks sees the new state. The window
    // isn't touched afterwards, as the handler may destroy it.
    Deliver(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    // Looks at the window's own style only; a disabled parent doesn't count.
    const Window* window = LookupWindow(hwnd);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}
