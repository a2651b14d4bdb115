/*
 * Flattens a canvas row by row into an 8-bit RGBA buffer and hands it to libpng in one call; a
 * failed write becomes a std::runtime_error.
 */
#include "tools/artgen/png.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace artgen {

void WritePng(const std::filesystem::path& path, const Canvas& canvas)
{
    const int w = canvas.Width(), h = canvas.Height();
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb8 c = ToBytes(canvas.Unblended(x, y));
            // Clamping first keeps the rounded value within 0 to 255, so the cast cannot wrap: a
            // coverage of 0.5 gives 127.5, stored as 128.
            const auto alpha = std::uint8_t(std::lround(std::clamp(canvas.Coverage(x, y), 0.0, 1.0) * 255));
            pixels.insert(pixels.end(), {c.r, c.g, c.b, alpha});
        }
    }
    // libpng's simplified interface reports failure by its result, not by a jump.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no conversion to 8 bits, the second tells libpng that the rows are
    // packed without gaps.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
    const std::string reason = image.message;
    png_image_free(&image);
    if (!written)
        throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

}  // namespace artgen
