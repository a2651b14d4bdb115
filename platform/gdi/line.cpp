// Lines with the selected pen, from the current position to a point that is
// not drawn itself.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/pen.h"

namespace {

// Coordinates beyond 27 bits are refused, as on the original platform; this
// keeps the products below within 64 bits.
constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 27;

bool InRange(std::int64_t value)
{
    return value > -kCoordinateLimit && value < kCoordinateLimit;
}

// The steps i (0 <= i < count) at which start + i * direction lies in [low, high).
void StepsWithin(std::int64_t start, int direction, std::int64_t low, std::int64_t high, std::int64_t count,
                 std::int64_t& first, std::int64_t& last)
{
    first = direction > 0 ? low - start : start - high + 1;
    last = direction > 0 ? high - start : start - low + 1;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, count);
}

// Bresenham's line in closed form: step i along the major axis moves
// round(i * minor / major) along the other, halves rounding away from the
// start. Only the steps inside the clip along the major axis are visited,
// so a line of any length costs at most the clip's extent.
void DrawLine(plat::DeviceContext& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::uint32_t pixel)
{
    const RECT& clip = dc.Clip();
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (major == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorLow = xMajor ? clip.left : clip.top;
    const std::int64_t majorHigh = xMajor ? clip.right : clip.bottom;
    const std::int64_t minorLow = xMajor ? clip.top : clip.left;
    const std::int64_t minorHigh = xMajor ? clip.bottom : clip.right;

    std::int64_t first = 0;
    std::int64_t last = 0;
    StepsWithin(majorStart, majorStep, majorLow, majorHigh, major, first, last);
    plat::Surface& surface = dc.Target();
    RECT drawn{};
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t along = majorStart + i * majorStep;
        const std::int64_t across = minorStart + minorStep * ((2 * i * minor + major) / (2 * major));
        if (across < minorLow || across >= minorHigh)
            continue;
        const std::int64_t x = xMajor ? along : across;
        const std::int64_t y = xMajor ? across : along;
        surface.Row(int(y))[x] = pixel;
        drawn = plat::Union(drawn, {LONG(x), LONG(y), LONG(x + 1), LONG(y + 1)});
    }
    surface.AddDamage(drawn);
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous)
{
    plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    if (!dc)
        return FALSE;
    if (previous)
        *previous = dc->position;
    dc->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    if (!dc)
        return FALSE;
    const POINT origin = dc->Origin();
    const std::int64_t x0 = std::int64_t(dc->position.x) + origin.x;
    const std::int64_t y0 = std::int64_t(dc->position.y) + origin.y;
    const std::int64_t x1 = std::int64_t(x) + origin.x;
    const std::int64_t y1 = std::int64_t(y) + origin.y;
    dc->position = {x, y};
    if (!InRange(x0) || !InRange(y0) || !InRange(x1) || !InRange(y1))
        return FALSE;
    const plat::Pen* pen = plat::LookupHandleAs<plat::Pen>(dc->Selected(plat::HandleKind::Pen));
    if (pen && pen->Visible())
        DrawLine(*dc, x0, y0, x1, y1, dc->Target().Encode(pen->Color()));
    return TRUE;
}
