// The pixel loops of block transfers and fills, over one span of a row. They
// work four pixels at a time in the compilers' vector types, so that they use
// wide loads and stores at any optimisation level and on both compilers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/gdi/color.h"

namespace plat::span {

using Vec = std::uint32_t __attribute__((vector_size(16)));
inline constexpr std::ptrdiff_t kLanes = 4;

inline Vec Load(const std::uint32_t* pixels)
{
    Vec v;
    std::memcpy(&v, pixels, sizeof v);
    return v;
}

inline void Store(std::uint32_t* pixels, Vec v) { std::memcpy(pixels, &v, sizeof v); }

inline Vec Splat(std::uint32_t value) { return Vec{value, value, value, value}; }

// Source conversions, for single pixels and for vectors of them.
struct Same {
    std::uint32_t operator()(std::uint32_t pixel) const { return pixel; }
    Vec operator()(Vec pixels) const { return pixels; }
};

// Colour to monochrome: the source DC's background colour becomes 1, all
// other colours 0.
struct ColorToMono {
    std::uint32_t background;
    std::uint32_t operator()(std::uint32_t pixel) const { return pixel == background ? kPixelWhite : kPixelBlack; }
    Vec operator()(Vec pixels) const { return Vec(pixels == Splat(background)) & Splat(kPixelWhite); }
};

// Monochrome to colour: 1 becomes the destination's background colour, 0 its
// text colour.
struct MonoToColor {
    std::uint32_t text;
    std::uint32_t difference;  // background ^ text
    std::uint32_t operator()(std::uint32_t pixel) const { return text ^ (difference & pixel); }
    Vec operator()(Vec pixels) const { return Splat(text) ^ (Splat(difference) & pixels); }
};

// Raster operations, destination first; the same expression serves both types.
struct Copy {
    template <class T>
    T operator()(T, T source) const { return source; }
};
struct Xor {
    template <class T>
    T operator()(T dest, T source) const { return dest ^ source; }
};
struct And {
    template <class T>
    T operator()(T dest, T source) const { return dest & source; }
};
struct Or {
    template <class T>
    T operator()(T dest, T source) const { return dest | source; }
};

inline void Fill(std::uint32_t* out, std::ptrdiff_t width, std::uint32_t pixel)
{
    const Vec v = Splat(pixel);
    std::ptrdiff_t x = 0;
    for (; x + 2 * kLanes <= width; x += 2 * kLanes) {
        Store(out + x, v);
        Store(out + x + kLanes, v);
    }
    for (; x + kLanes <= width; x += kLanes)
        Store(out + x, v);
    for (; x < width; ++x)
        out[x] = pixel;
}

// out = operation(out, convert(in)) over width pixels. A vector is loaded
// whole before it is stored, so out and in may be the same span, but must
// not otherwise overlap. A plain copy goes through these loops too: the
// profile-guided build made the library copy of such short spans a string
// instruction, slow to start, and a frame of the simulation on a screen in
// memory took 7 to 8 % less with the loops.
template <class Operation, class Conversion>
void Combine(std::uint32_t* out, const std::uint32_t* in, std::ptrdiff_t width, Conversion convert)
{
    const Operation operation;
    std::ptrdiff_t x = 0;
    for (; x + 2 * kLanes <= width; x += 2 * kLanes) {
        const Vec a = convert(Load(in + x));
        const Vec b = convert(Load(in + x + kLanes));
        Store(out + x, operation(Load(out + x), a));
        Store(out + x + kLanes, operation(Load(out + x + kLanes), b));
    }
    for (; x + kLanes <= width; x += kLanes)
        Store(out + x, operation(Load(out + x), convert(Load(in + x))));
    for (; x < width; ++x)
        out[x] = operation(out[x], convert(in[x]));
}

// out = operation(value, convert(in)) over width pixels: a span of one
// colour combined with pixels, written without being read.
template <class Operation, class Conversion>
void CombineOver(std::uint32_t* out, const std::uint32_t* in, std::ptrdiff_t width, std::uint32_t value, Conversion convert)
{
    const Operation operation;
    const Vec v = Splat(value);
    std::ptrdiff_t x = 0;
    for (; x + 2 * kLanes <= width; x += 2 * kLanes) {
        Store(out + x, operation(v, convert(Load(in + x))));
        Store(out + x + kLanes, operation(v, convert(Load(in + x + kLanes))));
    }
    for (; x + kLanes <= width; x += kLanes)
        Store(out + x, operation(v, convert(Load(in + x))));
    for (; x < width; ++x)
        out[x] = operation(value, convert(in[x]));
}

// out = operation(out, value) over width pixels.
template <class Operation>
void CombineValue(std::uint32_t* out, std::ptrdiff_t width, std::uint32_t value)
{
    if constexpr (std::is_same_v<Operation, Copy>) {
        Fill(out, width, value);
    } else {
        const Operation operation;
        const Vec v = Splat(value);
        std::ptrdiff_t x = 0;
        for (; x + kLanes <= width; x += kLanes)
            Store(out + x, operation(Load(out + x), v));
        for (; x < width; ++x)
            out[x] = operation(out[x], value);
    }
}

}  // namespace plat::span
