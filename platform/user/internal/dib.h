// Decoding of device-independent bitmaps (BMP files and icon images) into
// top-down 0x00RRGGBB pixels. Only uncompressed 4-, 8- and 24-bit images
// are taken; anything malformed gives nothing, and nothing is read outside
// the given bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/types.h"

namespace plat {

struct DecodedImage {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_pixels;  // m_nHeight rows of m_nWidth, top row first
};

// A whole BMP file: file header, info header (any version from the 40-byte
// one on), palette, pixel rows.
std::optional<DecodedImage> DecodeBmp(std::span<const BYTE> file);

// The parts of an info header the decoders use, after validation.
struct DibHeader {
    std::uint32_t m_nHeaderSize = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;  // positive, whatever the stored sign
    bool m_bTopDown = false;
    int m_nBitCount = 0;
    std::uint32_t m_nPaletteCount = 0;

    std::uint64_t RowBytes() const { return (std::uint64_t(m_nWidth) * std::uint64_t(m_nBitCount) + 31) / 32 * 4; }
};

// The info header at the start of dib, or nothing when it is not one we take.
std::optional<DibHeader> ReadDibHeader(std::span<const BYTE> dib);

// Pixels of an image height rows high (icons store twice their height in the
// header) from its palette (RGBQUAD entries) and its rows.
std::optional<std::vector<std::uint32_t>> DecodeDibPixels(const DibHeader& header, int height,
                                                          std::span<const BYTE> palette,
                                                          std::span<const BYTE> bits);

}  // namespace plat
