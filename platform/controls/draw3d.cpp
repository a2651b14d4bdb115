/*
 * Draws the raised and sunken look of controls in system colours: edges, focus dots, arrows and
 * captions. Edges and arrows come down to FillColor, an edge as strips and an arrow as a stack of
 * one-pixel lines. DrawEdge3d returns the area inside the edge for the caller to draw in. Disabled
 * arrows and captions are drawn twice, first a highlight copy one pixel down and right, then a
 * shadow copy over it.
 */
#include "platform/controls/internal/draw3d.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/user/metrics.h"

namespace plat {

void FillColor(HDC hdc, const RECT& rect, COLORREF color)
{
    if (IsEmpty(rect))
        return;
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

// The right and bottom strips run the full length and take the top-right and bottom-left corners;
// the other two stop one pixel short.
void Frame(HDC hdc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return;
    FillColor(hdc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillColor(hdc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillColor(hdc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillColor(hdc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

RECT DrawEdge3d(HDC hdc, const RECT& rect, Edge edge)
{
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    switch (edge) {
    case Edge::Raised:
        Frame(hdc, rect, highlight, dark);
        Frame(hdc, Deflate(rect, 1), light, shadow);
        break;
    case Edge::Sunken:
        Frame(hdc, rect, shadow, highlight);
        Frame(hdc, Deflate(rect, 1), dark, light);
        break;
    // This edge is one line wide, so the fill also covers the second ring. The returned area is
    // still two pixels in, as for the other edges, and the contents keep their room.
    case Edge::Pushed:
        Frame(hdc, rect, shadow, shadow);
        FillColor(hdc, Deflate(rect, 1), GetSysColor(COLOR_BTNFACE));
        break;
    }
    return Deflate(rect, 2);
}

// Sets every second pixel on all four sides. The pixels are set and not inverted, so drawing them
// again does not remove them.
void DrawFocusDots(HDC hdc, const RECT& r)
{
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    for (LONG x = r.left; x < r.right; x += 2) {
        SetPixel(hdc, x, r.top, ink);
        SetPixel(hdc, x, r.bottom - 1, ink);
    }
    for (LONG y = r.top; y < r.bottom; y += 2) {
        SetPixel(hdc, r.left, y, ink);
        SetPixel(hdc, r.right - 1, y, ink);
    }
}

namespace {

// Rows (or columns) of a triangle n deep, each one pixel shorter at both ends.
void Triangle(HDC hdc, const RECT& box, Arrow direction, COLORREF color)
{
    const LONG w = box.right - box.left;
    const LONG h = box.bottom - box.top;
    // A 9 by 9 box gives n = (9 + 3) / 3 = 4: lines of 1, 3, 5 and 7 pixels, with the base of 2 *
    // 4 - 1 = 7 leaving one pixel free on each side.
    const LONG n = std::max<LONG>(1, (std::min(w, h) + 3) / 3);
    const bool horizontal = direction == Arrow::Left || direction == Arrow::Right;
    // The tip and the base of the triangle, centred in the box.
    const LONG across = horizontal ? box.top + (h - (2 * n - 1)) / 2 : box.left + (w - (2 * n - 1)) / 2;
    const LONG along = horizontal ? box.left + (w - n) / 2 : box.top + (h - n) / 2;
    for (LONG i = 0; i < n; ++i) {
        // Line i counts from the tip, which has one pixel.
        const bool tipFirst = direction == Arrow::Left || direction == Arrow::Up;
        const LONG at = along + (tipFirst ? i : n - 1 - i);
        const LONG from = across + (n - 1 - i);
        const LONG to = across + (n - 1 + i) + 1;
        if (horizontal)
            FillColor(hdc, {at, from, at + 1, to}, color);
        else
            FillColor(hdc, {from, at, to, at + 1}, color);
    }
}

}  // namespace

void DrawArrow(HDC hdc, const RECT& box, Arrow direction, bool enabled)
{
    if (enabled) {
        Triangle(hdc, box, direction, GetSysColor(COLOR_BTNTEXT));
        return;
    }
    Triangle(hdc, Offset(box, 1, 1), direction, GetSysColor(COLOR_BTNHIGHLIGHT));
    Triangle(hdc, box, direction, GetSysColor(COLOR_BTNSHADOW));
}

void DrawCaption(HDC hdc, const char* text, RECT rect, bool enabled)
{
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // In opaque mode the background of the second copy would cover the first. The old mode is put
    // back at the end; the text colour is not.
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    if (enabled) {
        SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
        DrawText(hdc, text, -1, &rect, kFormat);
    } else {
        RECT below = Offset(rect, 1, 1);
        SetTextColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(hdc, text, -1, &below, kFormat);
        SetTextColor(hdc, GetSysColor(COLOR_BTNSHADOW));
        DrawText(hdc, text, -1, &rect, kFormat);
    }
    SetBkMode(hdc, oldMode);
}

}  // namespace plat
