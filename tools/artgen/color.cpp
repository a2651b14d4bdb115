/*
 * Turns blended colours into stored bytes and measures how far two stored colours lie apart.
 */
#include "tools/artgen/color.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Clamped before rounding, as a value past 255 would wrap around in the byte.
std::uint8_t Channel(double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

Rgb8 ToBytes(Rgb c) { return {Channel(c.r), Channel(c.g), Channel(c.b)}; }

int Distance2(Rgb8 a, Rgb8 b)
{
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace artgen
