// The window behind an HWND, and the window manager's state: the tree of
// windows, the z-order of top-level windows, focus, capture and the cursor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/handles.h"
#include "platform/gdi/surface.h"
#include "platform/user/window.h"

namespace plat {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

struct Window final : HandleObject {
    static constexpr HandleKind kKind = HandleKind::Window;
    Window() : HandleObject(kKind) {}

    HWND hwnd = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extra;  // the class's cbWndExtra bytes, as LONG_PTR slots
    HINSTANCE instance = nullptr;
    std::string text;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows only
    std::vector<HWND> children;  // z-order, topmost first
    RECT rect{};  // window rectangle in the parent's client coordinates (screen for top-level)

    // Painting state: the invalid part of the client area, in client coordinates.
    bool invalid = false;
    RECT update{};
    bool erase = false;
    bool frameDirty = true;
    int paintCount = 0;  // BeginPaint calls so far

    bool destroying = false;
    std::shared_ptr<Surface> surface;  // top-level windows: the backing store of the tree
};

// The window of a live handle (also while it is being destroyed), or null.
Window* LookupWindow(HWND hwnd);

bool IsChildStyle(DWORD style);
// The backing store of a top-level window of that size.
std::shared_ptr<Surface> NewSurface(int width, int height);
// The frame widths: left, top, right and bottom insets of the client area.
RECT FrameInsets(DWORD style, DWORD exStyle);
// Client area in the window's own coordinates (window top-left = 0, 0);
// WS_VSCROLL leaves room for the scroll bar on its right.
RECT ClientInWindow(const Window& window);
// With WS_VSCROLL, the scroll bar's area in the window's own coordinates; else empty.
RECT VScrollBarInWindow(const Window& window);
// The window rectangle in screen coordinates.
RECT ScreenRect(const Window& window);
// The screen point of the client area's origin.
POINT ClientOrigin(const Window& window);
// The top-level ancestor (the window itself for a top-level one).
Window& TopLevelOf(const Window& window);
// Whether the window and every ancestor are visible.
bool IsShown(const Window& window);

// Sends the message to the window procedure; 0 if the window is gone.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat
