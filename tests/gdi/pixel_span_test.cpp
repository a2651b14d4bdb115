// The vector loops of transfers against one pixel at a time, over every
// width up to a few vectors and every start within one, for each operation
// and conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/internal/pixel_span.h"

namespace {

namespace span = plat::span;

// Fills the buffer from a fixed recurrence on the seed, so the same seed gives the same pixels on
// each run and a failure can be repeated.
std::vector<std::uint32_t> Pattern(std::size_t size, std::uint32_t seed)
{
    std::vector<std::uint32_t> pixels(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps on overflow, which the recurrence relies on.
        seed = seed * 1103515245u + 12345u;
        // Some pixels equal the key colour, so that both outcomes of a comparison occur.
        pixels[i] = (seed >> 8) % 3 == 0 ? 0x00123456u : (seed >> 4) & 0x00FFFFFFu;
    }
    return pixels;
}

// Runs Combine, CombineOver and CombineValue on copies of one buffer and then compares all 32
// pixels, so a write before start or past the width shows up as well as a bad result inside the
// span.
template <class Operation, class Conversion>
void CheckOne(const char* name, Conversion convert)
{
    SCOPED_TRACE(name);
    // The expected values come from calling this on single pixels, the same operation the loops
    // are instantiated with.
    const Operation operation;
    // The widest span ends at 3 + 21 = 24, which leaves pixels behind it to catch an overrun.
    // Width 0 must change nothing.
    for (std::ptrdiff_t width = 0; width <= 21; ++width) {
        for (std::ptrdiff_t start = 0; start < 4; ++start) {
            const std::vector<std::uint32_t> in = Pattern(32, std::uint32_t(width * 7 + start));
            const std::vector<std::uint32_t> original = Pattern(32, std::uint32_t(width * 13 + start + 1));
            std::vector<std::uint32_t> out = original;
            // Starts 0, 1, 2 and 3 read from source offsets 3, 2, 1 and 3, so the two offsets
            // differ in the first three cases and agree in the last.
            span::Combine<Operation>(out.data() + start, in.data() + 3 - start % 3, width, convert);
            std::vector<std::uint32_t> over = original;
            // The constant stands in for the destination as the operand, so the old pixels must
            // not affect the result.
            span::CombineOver<Operation>(over.data() + start, in.data() + 1, width, 0x00ABCDEFu, convert);
            std::vector<std::uint32_t> value = original;
            // The value is converted once by the caller; CombineValue gets no conversion of its
            // own.
            span::CombineValue<Operation>(value.data() + start, width, convert(in[2]));
            for (std::ptrdiff_t x = 0; x < 32; ++x) {
                const bool inside = x >= start && x < start + width;
                // Negative for x before start, but the conditionals below index the source with it
                // only when inside is true.
                const std::ptrdiff_t i = x - start;
                EXPECT_EQ(out[std::size_t(x)], inside ? operation(original[std::size_t(x)], convert(in[std::size_t(i + 3 - start % 3)])) : original[std::size_t(x)])
                    << "Combine width " << width << " start " << start << " x " << x;
                EXPECT_EQ(over[std::size_t(x)], inside ? operation(0x00ABCDEFu, convert(in[std::size_t(i + 1)])) : original[std::size_t(x)])
                    << "CombineOver width " << width << " start " << start << " x " << x;
                EXPECT_EQ(value[std::size_t(x)], inside ? operation(original[std::size_t(x)], convert(in[2])) : original[std::size_t(x)])
                    << "CombineValue width " << width << " start " << start << " x " << x;
            }
        }
    }
}

template <class Operation>
void CheckConversions(const char* name)
{
    SCOPED_TRACE(name);
    CheckOne<Operation>("same", span::Same{});
    // The key is the constant that Pattern plants in about a third of the pixels.
    CheckOne<Operation>("colour to mono", span::ColorToMono{0x00123456u});
    const std::uint32_t text = 0x00DC28A0u;
    CheckOne<Operation>("mono to colour", span::MonoToColor{text, text ^ 0x000AC81Eu});
}

}  // namespace

TEST(PixelSpans, VectorLoopsMatchOnePixelAtATime)
{
    CheckConversions<span::Copy>("copy");
    CheckConversions<span::Xor>("xor");
    CheckConversions<span::And>("and");
    CheckConversions<span::Or>("or");
}

TEST(PixelSpans, FillWritesExactlyItsSpan)
{
    for (std::ptrdiff_t width = 0; width <= 21; ++width) {
        for (std::ptrdiff_t start = 0; start < 4; ++start) {
            // The background 7 differs from the fill colour, so both a missed pixel and a stray
            // write are seen.
            std::vector<std::uint32_t> pixels(32, 7u);
            span::Fill(pixels.data() + start, width, 0x00FF00FFu);
            for (std::ptrdiff_t x = 0; x < 32; ++x)
                EXPECT_EQ(pixels[std::size_t(x)], x >= start && x < start + width ? 0x00FF00FFu : 7u) << width << " " << start;
        }
    }
}
