// Points, sizes and rectangles of the class library: the API's records with
// the usual operations. Widths, centres and the like are worked out in 64-bit
// arithmetic and cut back to 32 bits, so extreme rectangles never overflow.
#pragma once

#include <cstdint>

#include "platform/base/rect.h"
#include "platform/base/types.h"

// Adds neither data nor virtual functions to SIZE, so a pointer to a CSize serves wherever the API
// takes a pointer to a SIZE.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
    constexpr CSize(SIZE initSize) : SIZE(initSize) {}

    constexpr bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    constexpr bool operator!=(SIZE size) const { return !(*this == size); }
    void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
    // The casts keep the braced list valid where LONG is a type other than int, as braces refuse
    // narrowing conversions.
    constexpr CSize operator+(SIZE size) const { return {int(cx + size.cx), int(cy + size.cy)}; }
    constexpr CSize operator-(SIZE size) const { return {int(cx - size.cx), int(cy - size.cy)}; }
    constexpr CSize operator-() const { return {int(-cx), int(-cy)}; }
};

// A position, as opposed to the distance a CSize holds. Adding or subtracting a size gives another
// point; the difference of two points is a size.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int initX, int initY) : POINT{initX, initY} {}
    constexpr CPoint(POINT initPt) : POINT(initPt) {}
    constexpr CPoint(SIZE initSize) : POINT{initSize.cx, initSize.cy} {}

    void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    constexpr bool operator==(POINT point) const { return x == point.x && y == point.y; }
    constexpr bool operator!=(POINT point) const { return !(*this == point); }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }
    constexpr CPoint operator+(SIZE size) const { return {int(x + size.cx), int(y + size.cy)}; }
    constexpr CPoint operator-(SIZE size) const { return {int(x - size.cx), int(y - size.cy)}; }
    constexpr CPoint operator+(POINT point) const { return {int(x + point.x), int(y + point.y)}; }
    // The distance from the given point to this one: (10, 7) - (4, 2) gives a size of 6 by 5.
    constexpr CSize operator-(POINT point) const { return {int(x - point.x), int(y - point.y)}; }
    constexpr CPoint operator-() const { return {int(-x), int(-y)}; }
};

// Keeps the four edges just as given. Construction does not put them in order, so Width and Height
// can be negative until NormalizeRect is called. Arithmetic with a point or size moves the
// rectangle, while += and -= with a rectangle pointer change its margins.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& srcRect) : RECT(srcRect) {}
    // Reads through the pointer at once, so it must not be null.
    CRect(LPCRECT lpSrcRect) : RECT(*lpSrcRect) {}
    // Right and bottom are the first coordinates outside: point (10, 20) with size 30 by 40 gives
    // 10, 20, 40, 60.
    constexpr CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // The subtraction is done in 64 bits and then wraps: edges at -2,000,000,000 and 2,000,000,000
    // lie 4,000,000,000 apart, which comes back as -294,967,296.
    int Width() const { return Narrow(std::int64_t(right) - left); }
    int Height() const { return Narrow(std::int64_t(bottom) - top); }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {int(left), int(top)}; }
    CPoint BottomRight() const { return {int(right), int(bottom)}; }
    CPoint CenterPoint() const;

    BOOL IsRectEmpty() const { return plat::IsEmpty(*this); }
    // Stricter than having no area: 5, 5, 5, 9 has no width but is not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Right and bottom edges lie outside.
    BOOL PtInRect(POINT point) const { return plat::Contains(*this, point); }
    // Compares the edges themselves, so two rectangles without area are equal only when their
    // coordinates match.
    BOOL EqualRect(LPCRECT lpRect) const
    {
        return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
    }

    void SetRect(int x1, int y1, int x2, int y2) { *this = CRect(x1, y1, x2, y2); }
    void SetRect(POINT topLeft, POINT bottomRight) { *this = CRect(topLeft, bottomRight); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Swaps each pair of edges that is out of order: 30, 5, 10, 25 becomes 10, 5, 30, 25.
    void NormalizeRect();

    void OffsetRect(int x, int y);
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // Shifts by the distance to the new corner, which keeps the size. A distance beyond 32 bits
    // wraps here and wraps back when it is added, so left and top still land on x and y.
    void MoveToXY(int x, int y) { OffsetRect(Narrow(std::int64_t(x) - left), Narrow(std::int64_t(y) - top)); }

    // Grows every side outwards by the amounts given (shrinks for negative ones).
    void InflateRect(int l, int t, int r, int b);
    // Each amount counts on both sides: 10, 10, 20, 20 inflated by 2 and 3 becomes 8, 7, 22, 23,
    // so the width grows by 4.
    void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // The record serves as four margins here, not as an area.
    void InflateRect(LPCRECT lpRect) { InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Nothing stops the edges from crossing: 0 to 10 deflated by 6 on both sides leaves left at 6
    // and right at 4.
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect) { DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }

    // The common part; empty (all zero) and FALSE when there is none.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2);
    // The smallest rectangle holding both; empty ones are left out.
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2);

    // Points at this object itself, so a function that writes through it changes this rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    bool operator==(const RECT& rect) const { return EqualRect(&rect); }
    bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    // Widens by the other rectangle's four numbers taken as margins; |= is the one that joins two
    // areas.
    void operator+=(LPCRECT lpRect) { InflateRect(lpRect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(LPCRECT lpRect) { DeflateRect(lpRect); }
    // This object is both operand and target, which works because IntersectRect computes the whole
    // result before assigning it.
    void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
    void operator|=(const RECT& rect) { UnionRect(this, &rect); }
    CRect operator+(POINT point) const;
    CRect operator-(POINT point) const;
    // For 0, 0, 10, 10 and 5, 5, 20, 20 this gives 5, 5, 10, 10, where | gives 0, 0, 20, 20.
    CRect operator&(const RECT& rect) const;
    CRect operator|(const RECT& rect) const;

private:
    // Conversion to 32 bits wraps, as the API's own arithmetic does.
    static int Narrow(std::int64_t value) { return int(std::int32_t(value)); }
};
