#include "platform/afx/geometry.h"

#include <algorithm>
#include <utility>

namespace {

LONG Add(LONG a, std::int64_t b)
{
    return LONG(std::int32_t(a + b));
}

LONG Middle(LONG a, LONG b)
{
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
    left = Add(left, -std::int64_t(l));
    top = Add(top, -std::int64_t(t));
    right = Add(right, r);
    bottom = Add(bottom, b);
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    const CRect common(std::max(lpRect1->left, lpRect2->left), std::max(lpRect1->top, lpRect2->top),
                       std::min(lpRect1->right, lpRect2->right), std::min(lpRect1->bottom, lpRect2->bottom));
    if (common.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = common;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    const CRect first(lpRect1);
    const CRect second(lpRect2);
    if (first.IsRectEmpty() && second.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    if (first.IsRectEmpty()) {
        *this = second;
    } else if (second.IsRectEmpty()) {
        *this = first;
    } else {
        *this = CRect(std::min(first.left, second.left), std::min(first.top, second.top),
                      std::max(first.right, second.right), std::max(first.bottom, second.bottom));
    }
    return TRUE;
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
