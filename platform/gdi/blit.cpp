// Block transfers between device contexts.
#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/area.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/raster.h"

namespace {

using plat::raster::SourceBlock;

// Callers pass only the source raster operations.
template <class Conversion>
void Transfer(DWORD rop, plat::Surface& dest, const RECT& area, SourceBlock source, Conversion convert)
{
    using namespace plat::raster;
    switch (rop) {
    case SRCINVERT:
        Combine<Xor>(dest, area, source, convert);
        break;
    case SRCAND:
        Combine<And>(dest, area, source, convert);
        break;
    case SRCPAINT:
        Combine<Or>(dest, area, source, convert);
        break;
    default:
        Combine<Copy>(dest, area, source, convert);
        break;
    }
}

// Picks the conversion between the two surfaces' formats.
void TransferConverted(DWORD rop, const plat::DeviceContext& destDc, const plat::DeviceContext& sourceDc,
                       const RECT& area, SourceBlock source)
{
    using plat::PixelFormat;
    plat::Surface& dest = destDc.Target();
    const PixelFormat from = sourceDc.Target().Format();
    if (from == dest.Format()) {
        Transfer(rop, dest, area, source, plat::raster::Same{});
    } else if (from == PixelFormat::Xrgb32) {
        Transfer(rop, dest, area, source, plat::raster::ColorToMono{plat::ToPixel(sourceDc.bkColor)});
    } else {
        const std::uint32_t text = plat::ToPixel(destDc.textColor);
        Transfer(rop, dest, area, source, plat::raster::MonoToColor{text, text ^ plat::ToPixel(destDc.bkColor)});
    }
}

bool IsSourceRop(DWORD rop)
{
    return rop == SRCCOPY || rop == SRCINVERT || rop == SRCAND || rop == SRCPAINT;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int xSrc, int ySrc, DWORD rop)
{
    if (rop == PATCOPY)
        return PatBlt(dest, x, y, cx, cy, rop);
    plat::DeviceContext* destDc = plat::LookupHandleAs<plat::DeviceContext>(dest);
    const plat::DeviceContext* sourceDc = plat::LookupHandleAs<plat::DeviceContext>(src);
    if (!destDc || !sourceDc || !IsSourceRop(rop))
        return FALSE;
    if (cx <= 0 || cy <= 0)
        return TRUE;

    // Source point minus destination point, both in surface coordinates.
    const std::int64_t dx = std::int64_t(xSrc) + sourceDc->Origin().x - (std::int64_t(x) + destDc->Origin().x);
    const std::int64_t dy = std::int64_t(ySrc) + sourceDc->Origin().y - (std::int64_t(y) + destDc->Origin().y);
    // Pixels outside the source's clip are not read, and their destination
    // pixels stay as they are.
    const plat::Area area = plat::Intersect(plat::ClippedArea(*destDc, {x, y, std::int64_t(x) + cx, std::int64_t(y) + cy}),
                                            plat::Offset(plat::ToArea(sourceDc->Clip()), -dx, -dy));
    if (area.Empty())
        return TRUE;

    const RECT rect = area.ToRect();
    const plat::Surface& sourceSurface = sourceDc->Target();
    SourceBlock source{sourceSurface.Row(LONG(rect.top + dy)) + (rect.left + dx), sourceSurface.Width()};
    // A transfer within one surface may overlap itself: read a copy.
    std::vector<std::uint32_t> copy;
    if (&sourceSurface == &destDc->Target()) {
        const std::ptrdiff_t width = rect.right - rect.left;
        copy.resize(std::size_t(width) * std::size_t(rect.bottom - rect.top));
        for (LONG row = 0; row < rect.bottom - rect.top; ++row)
            std::copy_n(source.pixels + row * source.stride, width, copy.data() + row * width);
        source = {copy.data(), width};
    }
    TransferConverted(rop, *destDc, *sourceDc, rect, source);
    destDc->Target().AddDamage(rect);
    return TRUE;
}
