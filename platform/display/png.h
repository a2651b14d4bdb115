// Writing a surface as a PNG image, with no library: the pixel rows go into
// stored (uncompressed) deflate blocks, which every PNG reader accepts.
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

// The whole file: 8-bit RGB, no interlacing.
std::vector<std::uint8_t> EncodePng(const Surface& surface);

// False if the file cannot be written.
bool WritePng(const Surface& surface, const std::string& path);

}  // namespace plat
