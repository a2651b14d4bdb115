// MulDiv: rounding half away from zero, whatever the signs, through a
// product wider than 32 bits; -1 for a zero divisor or a result too large.
#include <gtest/gtest.h>

#include <climits>

#include "platform/base/muldiv.h"

TEST(MulDiv, RoundsAndFailsAsExpected)
{
    const struct {
        int a, b, c, expected;
    } cases[] = {
        // Point sizes and dialog units at 96 dpi.
        {8, 96, 72, 11},  // 10.67
        {96, 90, 720, 12},
        {9, 6, 4, 14},  // 13.5 rounds up
        {183, 6, 4, 275},  // 274.5
        {10, 13, 8, 16},  // 16.25
        {1, 1, 3, 0},
        {1, 1, 2, 1},
        // Signs: halves round away from zero in each quadrant.
        {-9, 6, 4, -14},
        {9, -6, 4, -14},
        {9, 6, -4, -14},
        {-9, -6, -4, -14},
        {-9, -6, 4, 14},
        {-1, 1, 3, 0},
        {0, 5, 7, 0},
        // A product beyond 32 bits still divides back exactly.
        {100000, 100000, 1000, 10000000},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 1, -1, -1},  // 2^31 does not fit
        {INT_MAX, 2, 1, -1},
        {INT_MIN, 2, 2, INT_MIN},
        // A zero divisor fails.
        {5, 7, 0, -1},
        {0, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    static_assert(MulDiv(8, 96, 72) == 11);
}
