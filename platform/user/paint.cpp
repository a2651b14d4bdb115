// Invalid areas, WM_PAINT and WM_ERASEBKGND.
#include "platform/user/paint.h"

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/queue_internal.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

RECT ClientBounds(const Window& window)
{
    const RECT client = ClientInWindow(window);
    return {0, 0, client.right - client.left, client.bottom - client.top};
}

// Searches depth first, parent before child. A hidden window ends the search of its whole subtree,
// since nothing under it shows.
HWND FirstInvalid(HWND hwnd, HWND filter)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || !(window->style & WS_VISIBLE))
        return nullptr;
    // A window the filter refuses is only passed over; its children are still searched.
    if (window->invalid && PassesFilter(hwnd, WM_PAINT, filter, 0, 0))
        return hwnd;
    for (HWND child : window->children)
        if (const HWND found = FirstInvalid(child, filter))
            return found;
    return nullptr;
}

// Paints now the window and then its children, as far as they are invalid.
void PaintNow(HWND hwnd)
{
    Window* window = LookupWindow(hwnd);
    if (!window || !IsShown(*window))
        return;
    if (window->invalid) {
        // Dispatched, not delivered directly: DispatchMessage validates a window whose handler
        // never called BeginPaint, which would otherwise stay invalid and be painted again and
        // again.
        MSG msg{hwnd, WM_PAINT, 0, 0, 0, {}};
        DispatchMessage(&msg);
    }
    // The handler may have destroyed the window, so the old pointer cannot be used.
    if (Window* alive = LookupWindow(hwnd)) {
        // A copy, since painting a child may change the list during the loop; a child gone by then
        // fails the lookup in its own PaintNow.
        const std::vector<HWND> children = alive->children;
        for (HWND child : children)
            PaintNow(child);
    }
}

}  // namespace

void SetInvalid(Window& window, bool invalid)
{
    // Counts only a change of state, so a window invalidated twice counts once. Writing the field
    // directly would put the count wrong, and FindPaintWindow relies on it.
    if (window.invalid != invalid)
        Windows().invalidWindows += invalid ? 1 : -1;
    window.invalid = invalid;
}

void InvalidateWindow(Window& window, const RECT* clientRect, bool erase)
{
    const RECT bounds = ClientBounds(window);
    const RECT area = clientRect ? Intersection(*clientRect, bounds) : bounds;
    if (IsEmpty(area))
        return;
    // One rectangle bounds all: {0, 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60, 60}. A
    // validated window keeps its old rectangle in update, so that is replaced, not joined.
    window.update = window.invalid ? Union(window.update, area) : area;
    SetInvalid(window, true);
    // Once asked for, erasing stays due until BeginPaint or ValidateRect clears it, even if a
    // later call passes false.
    window.erase = window.erase || erase;
    // The parent's painting covers the children under the area; they paint again after it.
    for (HWND hwnd : window.children) {
        Window* child = LookupWindow(hwnd);
        if (!child || !(child->style & WS_VISIBLE))
            continue;
        const RECT under = Intersection(area, child->rect);
        if (IsEmpty(under))
            continue;
        const RECT childClient = ClientInWindow(*child);
        child->frameDirty = true;
        // From the parent's client area to the child's: with the child at (20, 10) and a 2-pixel
        // frame, (30, 30) becomes (8, 18). Parts over the child's frame are cut off in the nested
        // call.
        const RECT inChild = Offset(under, -child->rect.left - childClient.left, -child->rect.top - childClient.top);
        InvalidateWindow(*child, &inChild, true);
    }
}

void InvalidateAll(Window& window)
{
    window.frameDirty = true;
    InvalidateWindow(window, nullptr, true);
    if (IsShown(window))
        MarkScreenDirty(ScreenRect(window));
}

bool FindPaintWindow(MSG* msg, HWND filter)
{
    if (Windows().invalidWindows == 0)
        return false;
    for (HWND top : Windows().topLevels)
        if (const HWND found = FirstInvalid(top, filter)) {
            msg->hwnd = found;
            return true;
        }
    return false;
}

// A count unchanged across a WM_PAINT tells DispatchMessage that the handler did not call
// BeginPaint.
int PaintCount(HWND hwnd)
{
    const Window* window = LookupWindow(hwnd);
    return window ? window->paintCount : 0;
}

}  // namespace plat

using namespace plat;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    // No window means every top-level one, whole; rect is not used.
    if (!hwnd) {
        for (HWND top : Windows().topLevels)
            if (Window* window = LookupWindow(top))
                InvalidateWindow(*window, nullptr, erase);
        return TRUE;
    }
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    InvalidateWindow(*window, rect, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    // The invalid area is kept as one rectangle: it goes only when covered whole.
    if (!rect || Covers(*rect, window->update)) {
        // With {0, 0, 60, 60} invalid, validating {0, 0, 50, 60} does not get here and leaves the
        // whole area invalid.
        SetInvalid(*window, false);
        window->erase = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL)
{
    const Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    if (rect)
        *rect = window->invalid ? window->update : RECT{};
    return window->invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return FALSE;
    PaintNow(hwnd);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, void*, UINT flags)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    // Only a mark, which BeginPaint acts on; it is set before the painting below so that the same
    // call can draw the frame.
    if (flags & RDW_FRAME)
        window->frameDirty = true;
    if (flags & RDW_INVALIDATE)
        InvalidateWindow(*window, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE)
        ValidateRect(hwnd, rect);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        PaintNow(hwnd);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    Window* window = LookupWindow(hwnd);
    if (!window || !paint)
        return nullptr;
    if (window->frameDirty) {
        // Cleared before the send, so that a frame the handler marks dirty again is not forgotten.
        window->frameDirty = false;
        Deliver(hwnd, WM_NCPAINT, 1, 0);
        window = LookupWindow(hwnd);
        if (!window)
            return nullptr;
    }
    const RECT update = window->invalid ? window->update : RECT{};
    const bool erase = window->invalid && window->erase;
    // Done before the client area is drawn, so that an invalidation made while painting asks for
    // another WM_PAINT and is not lost.
    SetInvalid(*window, false);
    window->erase = false;
    ++window->paintCount;
    *paint = PAINTSTRUCT{};
    paint->rcPaint = update;
    // With nothing invalid, update is an empty rectangle, which clips away all drawing; null would
    // open the whole client area.
    paint->hdc = MakeClientDC(*window, &update);
    if (erase)
        paint->fErase = Deliver(hwnd, WM_ERASEBKGND, WPARAM(reinterpret_cast<UINT_PTR>(paint->hdc)), 0) ? FALSE : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    // BeginPaint has already validated the area, so only the device context is left to give back.
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}
