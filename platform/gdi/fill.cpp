// Fills of rectangles with a brush or a colour.
#include "platform/gdi/fill.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/area.h"
#include "platform/gdi/internal/brush.h"
#include "platform/gdi/internal/dc.h"

namespace {

// Clips the logical rectangle to surface coordinates, fills it with the colour encoded for that
// surface's format, and records the same rectangle as damage. An empty result touches neither
// pixels nor damage.
void FillArea(plat::DeviceContext& dc, const plat::Area& logical, COLORREF color)
{
    const plat::Area area = plat::ClippedArea(dc, logical);
    if (area.Empty())
        return;
    plat::Surface& surface = dc.Target();
    surface.Fill(area.ToRect(), surface.Encode(color));
    surface.AddDamage(area.ToRect());
}

// A hollow brush paints nothing and still succeeds.
BOOL FillWithBrush(plat::DeviceContext* dc, const plat::Area& logical, const void* brushHandle)
{
    const plat::Brush* brush = plat::LookupHandleAs<plat::Brush>(brushHandle);
    if (!dc || !brush)
        return FALSE;
    // The colour is optional and is read only when present.
    if (brush->Color())
        FillArea(*dc, logical, *brush->Color());
    return TRUE;
}

}  // namespace

BOOL plat::FillSolid(HDC hdc, const RECT& rect, COLORREF color)
{
    DeviceContext* dc = LookupHandleAs<DeviceContext>(hdc);
    if (!dc)
        return FALSE;
    FillArea(*dc, ToArea(rect), color);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int cx, int cy, DWORD rop)
{
    plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    if (!dc || rop != PATCOPY)
        return FALSE;
    // The far edges are summed in 64 bits, so x = 2147483647 with cx = 1 does not overflow.
    return FillWithBrush(dc, {x, y, std::int64_t(x) + cx, std::int64_t(y) + cy}, dc->Selected(plat::HandleKind::Brush));
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!rect)
        return FALSE;
    // An unknown DC arrives as null and is turned down in FillWithBrush, together with an unknown
    // brush.
    return FillWithBrush(plat::LookupHandleAs<plat::DeviceContext>(hdc), plat::ToArea(*rect), brush);
}
