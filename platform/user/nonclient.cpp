/*
 * Draws a window's frame and tells which part of a window a point lies in. Painting goes into the
 * top-level window's surface from the outer edge inwards: after each ring the rectangle shrinks by
 * a pixel, so that the next part starts inside it. Hit testing works in screen coordinates from
 * the client area outwards, and the first part that holds the point wins.
 */
#include "platform/user/internal/nonclient.h"

#include "platform/base/rect.h"
#include "platform/gdi/color.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/metrics.h"

namespace plat {

namespace {

// Paints one ring of a frame: top and left in one colour, bottom and right in another.
void Ring(Surface& surface, const RECT& outer, const RECT& clip, COLORREF topLeft, COLORREF bottomRight)
{
    // Cut to the clip first, so that neither the fill nor the damage reaches outside the window's
    // visible part.
    const auto fill = [&](RECT part, COLORREF color) {
        part = Intersection(part, clip);
        if (IsEmpty(part))
            return;
        surface.Fill(part, ToPixel(color));
        surface.AddDamage(part);
    };
    // Top and left stop a pixel short and leave the shared corners to the other colour: for {0, 0,
    // 10, 8} the top row covers x 0 to 8, and x 9 belongs to the right column.
    fill({outer.left, outer.top, outer.right - 1, outer.top + 1}, topLeft);
    fill({outer.left, outer.top, outer.left + 1, outer.bottom - 1}, topLeft);
    fill({outer.left, outer.bottom - 1, outer.right, outer.bottom}, bottomRight);
    fill({outer.right - 1, outer.top, outer.right, outer.bottom}, bottomRight);
}

RECT Shrink(const RECT& r) { return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }

}  // namespace

void PaintFrame(Window& window)
{
    Window& top = TopLevelOf(window);
    if (!top.surface)
        return;
    Surface& surface = *top.surface;
    const RECT clip = Intersection(VisibleInSurface(window, false), surface.Bounds());
    const RECT topRect = ScreenRect(top);
    // From screen to surface coordinates: a child at (130, 90) in a top-level window at (100, 50)
    // starts at (30, 40).
    RECT ring = Offset(ScreenRect(window), -topRect.left, -topRect.top);
    const auto color = [](int index) { return GetSysColor(index); };

    // WS_CAPTION includes the WS_DLGFRAME bit, so a captioned window gets this frame and not the
    // plain border.
    if ((window.style & WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME)) {
        Ring(surface, ring, clip, color(COLOR_3DLIGHT), color(COLOR_3DDKSHADOW));
        ring = Shrink(ring);
        Ring(surface, ring, clip, color(COLOR_BTNHIGHLIGHT), color(COLOR_BTNSHADOW));
        ring = Shrink(ring);
        Ring(surface, ring, clip, color(COLOR_BTNFACE), color(COLOR_BTNFACE));
        ring = Shrink(ring);
    } else if (window.style & WS_BORDER) {
        Ring(surface, ring, clip, color(COLOR_WINDOWFRAME), color(COLOR_WINDOWFRAME));
        ring = Shrink(ring);
    }
    if (window.exStyle & WS_EX_CLIENTEDGE) {
        Ring(surface, ring, clip, color(COLOR_BTNSHADOW), color(COLOR_BTNHIGHLIGHT));
        ring = Shrink(ring);
        Ring(surface, ring, clip, color(COLOR_3DDKSHADOW), color(COLOR_3DLIGHT));
        ring = Shrink(ring);
    }
    // Both bits must be set; a test for nonzero would also give a bar to a window with just a
    // border.
    if ((window.style & WS_CAPTION) == WS_CAPTION) {
        const RECT bar = Intersection({ring.left, ring.top, ring.right, ring.top + GetSystemMetrics(SM_CYCAPTION)}, clip);
        if (!IsEmpty(bar)) {
            surface.Fill(bar, ToPixel(color(COLOR_ACTIVECAPTION)));
            surface.AddDamage(bar);
        }
    }
}

LRESULT FrameHitTest(const Window& window, POINT screen)
{
    const RECT rect = ScreenRect(window);
    if (!Contains(rect, screen))
        return HTNOWHERE;
    const RECT client = Offset(ClientInWindow(window), rect.left, rect.top);
    if (Contains(client, screen))
        return HTCLIENT;
    const RECT bar = Offset(VScrollBarInWindow(window), rect.left, rect.top);
    if (Contains(bar, screen))
        return HTVSCROLL;
    // The caption is the rows right above the client area: with the client's top at 60, y 42 to
    // 59.
    if ((window.style & WS_CAPTION) == WS_CAPTION && screen.y < client.top && screen.y >= client.top - GetSystemMetrics(SM_CYCAPTION) &&
        screen.x >= client.left && screen.x < client.right)
        return HTCAPTION;
    return HTBORDER;
}

}  // namespace plat
