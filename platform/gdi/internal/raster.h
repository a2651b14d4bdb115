// The pixel loops of block transfers and fills. Each transfer picks one
// conversion and one operation at the start, so the inner loops are plain
// array walks that the compiler inlines and vectorises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/gdi/surface.h"

namespace plat::raster {

// Source conversions.
struct Same {
    std::uint32_t operator()(std::uint32_t pixel) const { return pixel; }
};

// Colour to monochrome: the source DC's background colour becomes 1, all
// other colours 0.
struct ColorToMono {
    std::uint32_t background;
    std::uint32_t operator()(std::uint32_t pixel) const { return pixel == background ? kPixelWhite : kPixelBlack; }
};

// Monochrome to colour: 1 becomes the destination's background colour, 0 its
// text colour.
struct MonoToColor {
    std::uint32_t text;
    std::uint32_t difference;  // background ^ text
    std::uint32_t operator()(std::uint32_t pixel) const { return text ^ (difference & pixel); }
};

// Raster operations, destination first.
struct Copy {
    std::uint32_t operator()(std::uint32_t, std::uint32_t source) const { return source; }
};
struct Xor {
    std::uint32_t operator()(std::uint32_t dest, std::uint32_t source) const { return dest ^ source; }
};
struct And {
    std::uint32_t operator()(std::uint32_t dest, std::uint32_t source) const { return dest & source; }
};
struct Or {
    std::uint32_t operator()(std::uint32_t dest, std::uint32_t source) const { return dest | source; }
};

// A block of source rows: the first row and the distance between rows.
struct SourceBlock {
    const std::uint32_t* pixels;
    std::ptrdiff_t stride;
};

// Rows are walked in blocks of a fixed number of pixels, each read whole
// before any is written: the compiler turns a block into vector code
// without having to prove that source and destination are apart.
inline constexpr std::ptrdiff_t kBlock = 8;

template <class Operation, class Conversion>
void CombineRow(std::uint32_t* out, const std::uint32_t* in, std::ptrdiff_t width, Conversion convert)
{
    // Callers never pass overlapping rows.
    if constexpr (std::is_same_v<Operation, Copy> && std::is_same_v<Conversion, Same>) {
        std::memcpy(out, in, std::size_t(width) * sizeof *out);
        return;
    }
    const Operation operation;
    std::ptrdiff_t x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        std::uint32_t source[kBlock];
        for (std::ptrdiff_t k = 0; k < kBlock; ++k)
            source[k] = convert(in[x + k]);
        for (std::ptrdiff_t k = 0; k < kBlock; ++k)
            out[x + k] = operation(out[x + k], source[k]);
    }
    for (; x < width; ++x)
        out[x] = operation(out[x], convert(in[x]));
}

template <class Operation, class Conversion>
void Combine(Surface& dest, const RECT& area, SourceBlock source, Conversion convert)
{
    const std::ptrdiff_t width = area.right - area.left;
    for (LONG y = area.top; y < area.bottom; ++y)
        CombineRow<Operation>(dest.Row(y) + area.left, source.pixels + (y - area.top) * source.stride, width, convert);
}

inline void Fill(Surface& dest, const RECT& area, std::uint32_t pixel)
{
    const std::ptrdiff_t width = area.right - area.left;
    for (LONG y = area.top; y < area.bottom; ++y) {
        std::uint32_t* out = dest.Row(y) + area.left;
        for (std::ptrdiff_t x = 0; x < width; ++x)
            out[x] = pixel;
    }
}

}  // namespace plat::raster
