// Rectangles in 64-bit arithmetic, so that adding a DC's origin to extreme
// arguments cannot overflow, and the clipping of a DC's logical rectangle.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/gdi/internal/dc.h"

namespace plat {

struct Area {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    // Only for areas inside a surface, whose values fit.
    RECT ToRect() const { return {LONG(left), LONG(top), LONG(right), LONG(bottom)}; }
};

inline Area ToArea(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline Area Intersect(const Area& a, const Area& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline Area Offset(const Area& a, std::int64_t dx, std::int64_t dy)
{
    return {a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
}

// A rectangle in the DC's logical coordinates, in surface coordinates and
// cut to the DC's clip.
inline Area ClippedArea(const DeviceContext& dc, const Area& logical)
{
    return Intersect(Offset(logical, dc.Origin().x, dc.Origin().y), ToArea(dc.Clip()));
}

}  // namespace plat
