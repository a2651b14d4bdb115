// The default handling of window messages.
#include "platform/gdi/gdi.h"
#include "platform/user/internal/cursor_setting.h"
#include "platform/user/internal/nonclient.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"

namespace plat {

LRESULT DefaultText(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// Class brushes may name a system colour as its index + 1, as on the original platform.
constexpr UINT_PTR kSysColorBrushes = 31;

// Returns 0 when the class has no brush, which tells the sender that the background was not
// erased.
LRESULT EraseWithClassBrush(HWND hwnd, const Window& window, HDC hdc)
{
    const HBRUSH brush = window.windowClass->background;
    if (!brush)
        return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    const auto value = reinterpret_cast<UINT_PTR>(brush);
    // Small values are colour numbers, not handles: 6 means GetSysColor(5). Anything above 31 is
    // used as a real brush.
    if (value > kSysColorBrushes) {
        FillRect(hdc, &client, brush);
        return 1;
    }
    const HBRUSH solid = CreateSolidBrush(GetSysColor(int(value) - 1));
    FillRect(hdc, &client, solid);
    // The brush was made for this one fill, so it is deleted here; a class's own brush is left
    // alone.
    DeleteObject(solid);
    return 1;
}

}  // namespace

}  // namespace plat

using namespace plat;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handle that no longer names a window gets 0 for every message.
    Window* window = LookupWindow(hwnd);
    if (!window)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        // A zero answer here would make window creation fail.
        return TRUE;
    case WM_NCHITTEST:
        return FrameHitTest(*window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        PaintFrame(*window);
        return 0;
    case WM_ERASEBKGND:
        return EraseWithClassBrush(hwnd, *window, reinterpret_cast<HDC>(wParam));
    // Painting nothing still needs the BeginPaint and EndPaint pair: it validates the update
    // region, without which WM_PAINT would keep coming.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return DefaultText(*window, message, wParam, lParam);
    case WM_SETICON: {
        // Any wParam other than ICON_BIG means the small icon. The slot holds just the handle, and
        // the one it replaces goes back to the sender.
        HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
        const HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->bigIcon : window->smallIcon);
    case WM_CLOSE:
        // The window pointer must not be used after this call, since the window may be gone.
        DestroyWindow(hwnd);
        return 0;
    case WM_SETCURSOR:
        return DefaultSetCursor(*window, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        if (wParam == WPARAM(HTCAPTION))
            BeginCaptionDrag(hwnd);
        return 0;
    case WM_MOUSEWHEEL:
        // A child that does not scroll passes the wheel on to its parent.
        return window->parent ? SendMessage(window->parent, message, wParam, lParam) : 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null procedure counts as one that answers 0.
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}
