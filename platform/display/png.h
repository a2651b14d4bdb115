// Writing a surface, or an image with an alpha channel, as a PNG file with no
// library: the pixel rows go into stored (uncompressed) deflate blocks, which
// every PNG reader accepts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace plat {

// The checksums the format asks for, over the given bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// Pixels with their opacity, as 0xAARRGGBB values (alpha 0 is transparent),
// height rows of width, top row first.
struct RgbaImage {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_pixels;
};

// The whole file, no interlacing: 8-bit RGB for a surface, 8-bit RGBA for an
// image with alpha.
std::vector<std::uint8_t> EncodePng(const Surface& surface);
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

// False if the file cannot be written.
bool WritePng(const Surface& surface, const std::string& path);
bool WritePng(const RgbaImage& image, const std::string& path);

}  // namespace plat
