/*
 * Carries out the longer CRect operations. Moving and inflating change the edges in place through
 * a 64-bit sum that wraps to 32 bits, while the binary operators build a new rectangle and leave
 * their operands alone.
 */
#include "platform/afx/geometry.h"

#include <utility>

namespace {

LONG Add(LONG a, std::int64_t b)
{
    return LONG(std::int32_t(a + b));
}

LONG Middle(LONG a, LONG b)
{
    // The 64-bit sum cannot overflow, and the division rounds towards zero: -3 and 0 give -1, 0
    // and 5 give 2.
    return LONG((std::int64_t(a) + b) / 2);
}

}  // namespace

CPoint CRect::CenterPoint() const
{
    return {int(Middle(left, right)), int(Middle(top, bottom))};
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::OffsetRect(int x, int y)
{
    left = Add(left, x);
    right = Add(right, x);
    top = Add(top, y);
    bottom = Add(bottom, y);
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    // Widened before the sign changes, since the lowest int has no positive counterpart in 32
    // bits.
    left = Add(left, -std::int64_t(l));
    top = Add(top, -std::int64_t(t));
    right = Add(right, r);
    bottom = Add(bottom, b);
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    *this = plat::Intersection(*lpRect1, *lpRect2);
    return !IsRectEmpty();
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    *this = plat::Union(*lpRect1, *lpRect2);
    return !IsRectEmpty();
}

CRect CRect::operator+(POINT point) const
{
    CRect moved(*this);
    moved.OffsetRect(point);
    return moved;
}

CRect CRect::operator-(POINT point) const
{
    CRect moved(*this);
    moved.OffsetRect(-point.x, -point.y);
    return moved;
}

CRect CRect::operator&(const RECT& rect) const
{
    CRect common;
    common.IntersectRect(this, &rect);
    return common;
}

CRect CRect::operator|(const RECT& rect) const
{
    CRect both;
    both.UnionRect(this, &rect);
    return both;
}
