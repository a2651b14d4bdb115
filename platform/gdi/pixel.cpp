// Reading and writing single pixels.
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/dc.h"

namespace {

// The pixel's surface position, or false when it lies outside the DC's clip.
bool Locate(const plat::DeviceContext& dc, int x, int y, int& sx, int& sy)
{
    const std::int64_t px = std::int64_t(x) + dc.Origin().x;
    const std::int64_t py = std::int64_t(y) + dc.Origin().y;
    const RECT& clip = dc.Clip();
    if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom)
        return false;
    sx = int(px);
    sy = int(py);
    return true;
}

}  // namespace

COLORREF GetPixel(HDC hdc, int x, int y)
{
    const plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    int sx = 0;
    int sy = 0;
    if (!dc || !Locate(*dc, x, y, sx, sy))
        return CLR_INVALID;
    return dc->Target().Color(sx, sy);
}

// Returns the colour the pixel was given (black or white on a monochrome
// bitmap), CLR_INVALID when it lies outside.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    const plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    int sx = 0;
    int sy = 0;
    if (!dc || !Locate(*dc, x, y, sx, sy))
        return CLR_INVALID;
    plat::Surface& surface = dc->Target();
    surface.Row(sy)[sx] = surface.Encode(color);
    surface.AddDamage({sx, sy, sx + 1, sy + 1});
    return surface.Color(sx, sy);
}
