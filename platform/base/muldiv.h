// MulDiv: a * b / c through a 64-bit product, rounded half away from zero.
// Font heights from point sizes and dialog units to pixels both use it.
#pragma once

#include <cstdint>
#include <limits>

// -1 when c is 0 or the result does not fit in 32 bits.
constexpr int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t magnitude = product < 0 ? std::uint64_t(-product) : std::uint64_t(product);
    const std::uint64_t divisor = c < 0 ? std::uint64_t(-std::int64_t(c)) : std::uint64_t(c);
    const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
    const std::int64_t result = negative ? -std::int64_t(quotient) : std::int64_t(quotient);
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return -1;
    return int(result);
}
