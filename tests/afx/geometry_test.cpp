// CRect, CPoint and CSize.
#include <gtest/gtest.h>

#include <climits>

#include "platform/afx/geometry.h"

namespace {

::testing::AssertionResult Same(const RECT& actual, const RECT& expected)
{
    // The copy into a CRect supplies the comparison operator that a plain RECT lacks. On a
    // mismatch the result carries both rectangles, so a failing table row shows its numbers.
    if (CRect(actual) == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << "," << actual.top << ")-(" << actual.right << ","
                                         << actual.bottom << ") instead of (" << expected.left << ","
                                         << expected.top << ")-(" << expected.right << "," << expected.bottom << ")";
}

}  // namespace

TEST(CRect, Measures)
{
    const CRect rect(10, 20, 50, 26);
    EXPECT_EQ(rect.Width(), 40);
    EXPECT_EQ(rect.Height(), 6);
    EXPECT_EQ(rect.Size(), CSize(40, 6));
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(rect.BottomRight(), CPoint(50, 26));
    EXPECT_EQ(rect.CenterPoint(), CPoint(30, 23));
    // A point and a size add up to the far corner, (1+3, 2+4) = (4, 6), while two points are taken
    // as the corners themselves.
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
    EXPECT_EQ(CRect(CPoint(1, 2), CPoint(3, 4)), CRect(1, 2, 3, 4));
    // No overflow at the extremes.
    const CRect huge(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The edges sum to -1, and half of that truncates to 0. In the next check INT_MAX - 1 plus
    // INT_MAX would overflow 32 bits, though half the sum, rounded down, is INT_MAX - 1 and fits.
    EXPECT_EQ(huge.CenterPoint(), CPoint(0, 0));
    EXPECT_EQ(CRect(INT_MAX - 1, 0, INT_MAX, 0).CenterPoint(), CPoint(INT_MAX - 1, 0));
}

TEST(CRect, EmptinessAndPoints)
{
    // Empty means a width or height of zero or less, so the inverted rectangle from 5 to 2 counts
    // too. Null is stricter: all four coordinates are zero.
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 2, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 6, 6).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 6, 6).IsRectNull());
    const CRect rect(0, 0, 3, 2);
    // The left and top edges belong to the rectangle, the right and bottom ones do not. In this 3
    // by 2 rectangle the last point inside is (2, 1).
    EXPECT_TRUE(rect.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(rect.PtInRect(CPoint(2, 1)));
    EXPECT_FALSE(rect.PtInRect(CPoint(3, 1)));
    EXPECT_FALSE(rect.PtInRect(CPoint(2, 2)));
    EXPECT_FALSE(rect.PtInRect(CPoint(-1, 0)));
}

TEST(CRect, IntersectAndUnion)
{
    const struct {
        const char* name;
        CRect a, b, common, both;
        BOOL intersects;
    } cases[] = {
        {"overlapping", {0, 0, 4, 4}, {2, 1, 6, 3}, {2, 1, 4, 3}, {0, 0, 6, 4}, TRUE},
        {"contained", {0, 0, 9, 9}, {2, 2, 3, 3}, {2, 2, 3, 3}, {0, 0, 9, 9}, TRUE},
        {"touching", {0, 0, 2, 2}, {2, 0, 4, 2}, {}, {0, 0, 4, 2}, FALSE},
        {"apart", {0, 0, 1, 1}, {5, 5, 6, 6}, {}, {0, 0, 6, 6}, FALSE},
        {"one empty", {3, 3, 3, 8}, {1, 1, 2, 2}, {}, {1, 1, 2, 2}, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with other coordinates so that a failed intersection is seen to write zeros and
        // not leave the old value. The touching pair fails because both rectangles meet at x = 2,
        // which leaves a width of 0.
        CRect common(7, 7, 8, 8);
        EXPECT_EQ(common.IntersectRect(&c.a, &c.b), c.intersects);
        EXPECT_TRUE(Same(common, c.common));
        EXPECT_TRUE(Same(c.a & c.b, c.common));
        CRect both;
        // An empty rectangle adds nothing to a union: in the last row the result is the other
        // operand, not a box stretched to reach (3, 3).
        EXPECT_TRUE(both.UnionRect(&c.a, &c.b));
        EXPECT_TRUE(Same(both, c.both));
        EXPECT_TRUE(Same(c.a | c.b, c.both));
        CRect inPlace = c.a;
        inPlace &= c.b;
        EXPECT_TRUE(Same(inPlace, c.common));
    }
    // Filled beforehand to show that a union of two empty rectangles clears the target as well as
    // returning FALSE. The second operand is inverted, which also counts as empty.
    CRect none(1, 1, 2, 2);
    const CRect empty1(0, 0, 0, 0);
    const CRect empty2(4, 4, 2, 2);
    EXPECT_FALSE(none.UnionRect(&empty1, &empty2));
    EXPECT_TRUE(none.IsRectNull());
}

TEST(CRect, MovingAndResizing)
{
    // Each step works on the result of the one before, so a change to one line shifts the expected
    // values of those after it.
    CRect rect(1, 2, 3, 4);
    rect.OffsetRect(10, 20);
    EXPECT_TRUE(Same(rect, {11, 22, 13, 24}));
    rect.OffsetRect(CSize(-1, -2));
    EXPECT_TRUE(Same(rect, {10, 20, 12, 22}));
    rect.InflateRect(1, 2);
    EXPECT_TRUE(Same(rect, {9, 18, 13, 24}));
    // The four amounts apply to left, top, right and bottom, all inwards: 9+1, 18+2, 13-3 and 24-4
    // give {10, 20, 10, 20}, which has no area left.
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(Same(rect, {10, 20, 10, 20}));
    // A rectangle argument holds one amount for each side, not a position. The same four numbers
    // moved outwards undo the previous step.
    rect.InflateRect(CRect(1, 2, 3, 4));
    EXPECT_TRUE(Same(rect, {9, 18, 13, 24}));
    rect.DeflateRect(CSize(1, 1));
    EXPECT_TRUE(Same(rect, {10, 19, 12, 23}));
    rect += CPoint(1, 1);
    EXPECT_TRUE(Same(rect, {11, 20, 13, 24}));
    rect -= CSize(1, 0);
    EXPECT_TRUE(Same(rect, {10, 20, 12, 24}));
    EXPECT_TRUE(Same(rect + CPoint(5, 5), {15, 25, 17, 29}));
    EXPECT_TRUE(Same(rect - CPoint(5, 5), {5, 15, 7, 19}));
    // Moves the top left corner and keeps the size, 2 by 4 at this point.
    rect.MoveToXY(0, 0);
    EXPECT_TRUE(Same(rect, {0, 0, 2, 4}));

    CRect inverted(5, 6, 1, 2);
    inverted.NormalizeRect();
    EXPECT_TRUE(Same(inverted, {1, 2, 5, 6}));
    inverted.SetRect(1, 1, 2, 2);
    EXPECT_TRUE(inverted.EqualRect(CRect(1, 1, 2, 2)));
    EXPECT_NE(inverted, CRect(1, 1, 2, 3));
    inverted.SetRectEmpty();
    EXPECT_TRUE(inverted.IsRectNull());
    // The conversion yields the address of the object itself, so a function that writes through
    // the pointer changes this rectangle.
    LPRECT pointer = inverted;
    EXPECT_EQ(pointer, static_cast<RECT*>(&inverted));
}

TEST(CPointAndCSize, Arithmetic)
{
    CPoint point(3, 4);
    point += CSize(1, 1);
    EXPECT_EQ(point, CPoint(4, 5));
    point.Offset(-4, -5);
    EXPECT_EQ(point, CPoint(0, 0));
    // The difference of two points is a size, and a point plus a size is a point again.
    EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
    EXPECT_EQ(CPoint(5, 7) + CSize(1, 1), CPoint(6, 8));
    EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
    EXPECT_EQ(CSize(1, 2) + CSize(3, 4), CSize(4, 6));
    EXPECT_NE(CSize(1, 2), CSize(2, 1));
}
