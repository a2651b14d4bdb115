// Rectangle arithmetic for the drawing layer, the window system and the
// controls. A rectangle holds the pixels from left and top up to, but not
// including, right and bottom; one that holds none is empty.
#pragma once

#include <algorithm>

#include "platform/base/types.h"

namespace plat {

inline bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The part both share; RECT{} when they do not meet.
inline RECT Intersection(const RECT& a, const RECT& b)
{
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsEmpty(r) ? RECT{} : r;
}

// The smallest rectangle holding both; an empty one adds nothing, and two
// empty ones make RECT{}.
inline RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmpty(a))
        return IsEmpty(b) ? RECT{} : b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

inline RECT Offset(const RECT& r, LONG dx, LONG dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Smaller by the amount on every side.
inline RECT Deflate(const RECT& r, LONG by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

inline bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline bool Covers(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace plat
