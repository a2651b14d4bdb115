/*
 * Supplies the geometry, handle lookup and message delivery that the other window code rests on. A
 * window's rectangle is relative to its parent's client area, and ScreenRect and ClientOrigin call
 * each other up the parent chain to reach screen coordinates. The client area follows from the
 * styles through the frame insets. Links between windows are handles, looked up again at each
 * step.
 */
#include "platform/user/internal/window_object.h"

#include <algorithm>

#include "platform/user/internal/window_state.h"
#include "platform/user/metrics.h"
#include "platform/user/user_state.h"

namespace plat {

WindowState& Windows() { return User().windows; }

Window* LookupWindow(HWND hwnd) { return LookupHandleAs<Window>(hwnd); }

std::shared_ptr<Surface> NewSurface(int width, int height)
{
    // At least one pixel each way, so a window of zero size still has a surface.
    return std::make_shared<Surface>(std::max(width, 1), std::max(height, 1), PixelFormat::Xrgb32);
}

// WS_POPUP wins: a style with both bits is not a child.
bool IsChildStyle(DWORD style) { return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD; }

RECT FrameInsets(DWORD style, DWORD exStyle)
{
    int edge = 0;
    // A dialog frame replaces the plain border rather than adding to it; a client edge is added to
    // either.
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        edge = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        edge = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += GetSystemMetrics(SM_CXEDGE);
    // WS_CAPTION consists of two bits, border and dialog frame, so both must be present; testing
    // for a nonzero result would give any bordered window a caption.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    return {edge, edge + caption, edge, edge};
}

RECT ClientInWindow(const Window& window)
{
    const RECT insets = FrameInsets(window.style, window.exStyle);
    const LONG width = window.rect.right - window.rect.left;
    const LONG height = window.rect.bottom - window.rect.top;
    RECT client{insets.left, insets.top, width - insets.right, height - insets.bottom};
    // The vertical scroll bar lies inside the frame, along the client area's right side.
    if (window.style & WS_VSCROLL)
        client.right -= GetSystemMetrics(SM_CXVSCROLL);
    // Keeps a tiny window's client area empty instead of inverted. A width of 4 with edges of 3
    // gives left 3 and right 1, and right is raised to 3.
    if (client.right < client.left)
        client.right = client.left;
    if (client.bottom < client.top)
        client.bottom = client.top;
    return client;
}

RECT VScrollBarInWindow(const Window& window)
{
    if (!(window.style & WS_VSCROLL))
        return {};
    const RECT client = ClientInWindow(window);
    const LONG frameRight = window.rect.right - window.rect.left - FrameInsets(window.style, window.exStyle).right;
    // The strip between the client area and the frame. The maximum keeps its width from going
    // negative when the client area was clamped.
    return {client.right, client.top, std::max(client.right, frameRight), client.bottom};
}

POINT ClientOrigin(const Window& window)
{
    const RECT screen = ScreenRect(window);
    const RECT client = ClientInWindow(window);
    return {screen.left + client.left, screen.top + client.top};
}

RECT ScreenRect(const Window& window)
{
    RECT rect = window.rect;
    if (const Window* parent = LookupWindow(window.parent)) {
        // A child at left 10 in a parent whose client area begins at screen x 103 lands at 113.
        const POINT origin = ClientOrigin(*parent);
        rect.left += origin.x;
        rect.right += origin.x;
        rect.top += origin.y;
        rect.bottom += origin.y;
    }
    return rect;
}

Window& TopLevelOf(const Window& window)
{
    // Starts from the handle, so the window must already be registered. Owners are not followed:
    // an owned window is its own top level.
    Window* top = LookupWindow(window.hwnd);
    while (Window* parent = LookupWindow(top->parent))
        top = parent;
    return *top;
}

bool IsShown(const Window& window)
{
    // Every window up the parent chain needs its visible bit; an owner's visibility doesn't
    // matter.
    for (const Window* w = &window; w; w = LookupWindow(w->parent))
        if (!(w->style & WS_VISIBLE))
            return false;
    return true;
}

// Calls the procedure directly and returns its answer, or 0 if the handle is dead or has no
// procedure. The procedure may destroy the window, so callers must look it up again before using
// it.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || !window->proc)
        return 0;
    return window->proc(hwnd, message, wParam, lParam);
}

}  // namespace plat
