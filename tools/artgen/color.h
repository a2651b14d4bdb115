#pragma once

#include <compare>
#include <cstdint>

namespace artgen {

// A colour with channels on the 0..255 scale, kept fractional while shapes are blended.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// Linear blend: t = 0 gives a, t = 1 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }

// A colour as it is stored in a file.
struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    auto operator<=>(const Rgb8&) const = default;
};

Rgb8 ToBytes(Rgb c);
constexpr Rgb ToReal(Rgb8 c) { return {double(c.r), double(c.g), double(c.b)}; }

// Squared distance between two stored colours.
int Distance2(Rgb8 a, Rgb8 b);

}  // namespace artgen
