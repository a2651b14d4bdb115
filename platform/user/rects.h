// Small rectangle helpers of the window system.
#pragma once

#include <algorithm>

#include "platform/base/types.h"

namespace plat {

// Inverted rectangles count as empty too, which is how Intersection reports inputs that do not
// meet.
inline bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Disjoint inputs give an inverted result, not a zeroed one: spans 0 to 10 and 20 to 30 give left
// 20, right 10. Test it with IsEmpty.
inline RECT Intersection(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

inline RECT Union(const RECT& a, const RECT& b)
{
    // An empty input's coordinates must not stretch the result.
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline RECT Offset(const RECT& r, LONG dx, LONG dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

inline bool Covers(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

}  // namespace plat
