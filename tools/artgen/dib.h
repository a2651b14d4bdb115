#pragma once

#include "tools/artgen/image.h"

#include <filesystem>
#include <vector>

namespace artgen {

// Device-independent bitmap files: file header, 40-byte info header, a full palette, then
// the rows bottom-up, each padded to 4 bytes, uncompressed.
void WriteBmp(const std::filesystem::path& path, const IndexedImage& image, int bitsPerPixel);
// A 24-bit file, for previews.
void WriteBmp(const std::filesystem::path& path, const Image& image);
// An icon file with the one 8-bit image; `transparent` marks the pixels the AND mask hides.
void WriteIco(const std::filesystem::path& path, const IndexedImage& image, const std::vector<bool>& transparent);

}  // namespace artgen
