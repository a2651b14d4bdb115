// Creating and destroying windows.
#include <algorithm>

#include "platform/user/internal/queue_internal.h"
#include "platform/user/internal/window_class.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

// A child must be unlinked while its parent's handle still resolves, since its entry sits in the
// parent's own list.
void Unlink(Window& window)
{
    auto& siblings = window.parent ? LookupWindow(window.parent)->children : Windows().topLevels;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.hwnd), siblings.end());
}

// Order of the end of a window: its owned windows go first, then it gets
// WM_DESTROY, then its children end, then it gets WM_NCDESTROY and its handle dies.
void Destroy(HWND hwnd)
{
    Window* window = LookupWindow(hwnd);
    if (!window || window->destroying)
        return;
    // Set before any message goes out. A handler that calls DestroyWindow on the same window then
    // gets FALSE instead of starting over, and CreateWindowEx refuses new children for it.
    window->destroying = true;
    if (IsShown(*window)) {
        MarkScreenDirty(ScreenRect(*window));
        if (Window* parent = LookupWindow(window->parent)) {
            RECT area = window->rect;
            InvalidateWindow(*parent, &area, true);
        }
    }
    if (!window->parent) {
        // Walked as a copy, because each nested call removes entries from the real list.
        const std::vector<HWND> tops = Windows().topLevels;
        for (HWND other : tops)
            if (const Window* owned = LookupWindow(other); owned && owned->owner == hwnd)
                Destroy(other);
    }
    ForgetInputWindow(hwnd);
    KillWindowTimers(hwnd);
    Deliver(hwnd, WM_DESTROY, 0, 0);
    // The WM_DESTROY handler has run, so the window is looked up afresh. Its children are copied
    // too, since each one takes itself off the list as it ends.
    if (Window* alive = LookupWindow(hwnd)) {
        const std::vector<HWND> children = alive->children;
        for (HWND child : children)
            Destroy(child);
    }
    // Repeated because the handlers that ran since the first time may have taken input or started
    // timers again.
    ForgetInputWindow(hwnd);
    KillWindowTimers(hwnd);
    Deliver(hwnd, WM_NCDESTROY, 0, 0);
    if (Window* alive = LookupWindow(hwnd)) {
        SetInvalid(*alive, false);
        // Unlinking reads the window's parent and handle, so it must come before the handle is
        // unregistered.
        Unlink(*alive);
        UnregisterHandle(hwnd);
    }
    // Messages still waiting for the window would reach nothing; they must
    // not stand before a quit request that a loop outside expects next.
    PurgeMessages(hwnd);
}

}  // namespace

}  // namespace plat

using namespace plat;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    auto windowClass = FindWindowClass(className);
    if (!windowClass)
        return nullptr;
    Window* parentWindow = LookupWindow(parent);
    const bool child = IsChildStyle(style);
    // A child needs a living parent. For other windows the parent argument is optional, but one
    // that is being destroyed is refused in both cases.
    if ((child && !parentWindow) || (parentWindow && parentWindow->destroying))
        return nullptr;
    // The default in x sets y to zero as well, whatever y was; width does the same for height.
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (width == CW_USEDEFAULT)
        width = height = 0;

    auto owned = std::make_unique<Window>();
    // The reference stays good after ownership moves to the handle table below, because the Window
    // object itself doesn't move.
    Window& window = *owned;
    window.windowClass = windowClass;
    window.proc = windowClass->proc;
    // Visibility is held back until the end. With the bit already set, ShowWindow would find
    // nothing to change and return early.
    window.style = style & ~WS_VISIBLE;
    window.exStyle = exStyle;
    window.instance = instance;
    // Rounded up to whole slots: with 8-byte slots, 12 extra bytes give (12 + 7) / 8 = 2.
    window.extra.assign((std::size_t(windowClass->wndExtra) + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);
    // An ordinal name (a picture static's resource number) is no text to copy.
    window.text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";
    window.rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (child) {
        window.parent = parent;
        // For a child the menu argument carries the control's id.
        window.id = LONG_PTR(reinterpret_cast<UINT_PTR>(menu));
    } else if (parentWindow) {
        // The caller may name a child as owner; the top-level window above it is stored instead.
        window.owner = TopLevelOf(*parentWindow).hwnd;
    }
    // Only windows that aren't children get a surface; a child draws in that of its top-level
    // window.
    if (!child)
        window.surface = NewSurface(width, height);
    const HWND hwnd = static_cast<HWND>(RegisterHandle(std::move(owned)));
    window.hwnd = hwnd;
    if (child)
        parentWindow->children.push_back(hwnd);
    else {
        Windows().topLevels.insert(Windows().topLevels.begin(), hwnd);
        BringToTop(hwnd);
    }

    // Positional: height comes before width and y before x. The style is the caller's, so it may
    // show WS_VISIBLE while the window itself is still hidden.
    CREATESTRUCT create{param, instance, menu, parent, height, width, y, x, LONG(style), windowName,
                        className, exStyle};
    const LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    // The window is already registered and linked when hooks and handlers run, so giving up must
    // go through Destroy. It then gets WM_DESTROY and WM_NCDESTROY even if it never saw WM_CREATE.
    if (!RunCreateHooks(hwnd, create)) {
        Destroy(hwnd);
        return nullptr;
    }
    if (!Deliver(hwnd, WM_NCCREATE, 0, createParam)) {
        Destroy(hwnd);
        return nullptr;
    }
    // A handler can accept WM_NCCREATE and still have destroyed the window.
    if (!IsWindow(hwnd))
        return nullptr;
    if (Deliver(hwnd, WM_CREATE, 0, createParam) == -1) {
        Destroy(hwnd);
        return nullptr;
    }
    if (Window* created = LookupWindow(hwnd)) {
        const RECT client = ClientInWindow(*created);
        Deliver(hwnd, WM_SIZE, 0, MAKELPARAM(client.right - client.left, client.bottom - client.top));
        Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(created->rect.left + client.left, created->rect.top + client.top));
    }
    if ((style & WS_VISIBLE) && IsWindow(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    // Showing runs handlers too, so the handle is checked once more before it is returned.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || window->destroying)
        return FALSE;
    Destroy(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return LookupWindow(hwnd) ? TRUE : FALSE; }
