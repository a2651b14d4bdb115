// Small hand-made BMP files with known pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/types.h"

namespace res_test {

// What BuildBmp writes out. The height goes to the header alone, and the pixel data is sized from
// m_rows, so a test that wants a consistent file must keep the two equal.
struct BmpLayout {
    int m_nWidth = 0;
    int m_nHeight = 0;  // the stored height is negated when m_bTopDown
    int m_nBitCount = 8;
    std::vector<std::array<BYTE, 3>> m_palette;  // red, green, blue
    std::vector<std::vector<BYTE>> m_rows;       // top row first: packed indices, or blue-green-red triples
    bool m_bTopDown = false;
    DWORD m_nHeaderSize = 40;
};

// Overwrites count bytes in place, lowest first, so the vector must already reach offset + count.
// With count 2, 0x0136 is stored as 36 01.
inline void PutLittleEndian(std::vector<BYTE>& bytes, std::size_t offset, DWORD value, int count)
{
    for (int n = 0; n < count; ++n) {
        bytes[offset + std::size_t(n)] = BYTE(value >> (8 * n));
    }
}

// Offsets of header fields in a BMP file, for tests that make them lie.
inline constexpr std::size_t kBitsOffsetField = 10;
inline constexpr std::size_t kHeaderSizeField = 14;
inline constexpr std::size_t kWidthField = 18;
inline constexpr std::size_t kHeightField = 22;
inline constexpr std::size_t kPlanesField = 26;
inline constexpr std::size_t kBitCountField = 28;
inline constexpr std::size_t kCompressionField = 30;
inline constexpr std::size_t kColorsUsedField = 46;

inline std::vector<BYTE> BuildBmp(const BmpLayout& layout)
{
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 =
    // 12 bytes.
    const std::size_t nRowBytes = (std::size_t(layout.m_nWidth) * std::size_t(layout.m_nBitCount) + 31) / 32 * 4;
    // The 14-byte file header, the info header and four bytes for each colour: 62 for a 40-byte
    // header and two colours.
    const std::size_t nBitsOffset = 14 + layout.m_nHeaderSize + 4 * layout.m_palette.size();
    // Starts as zeros, so header fields not set below, such as the compression, and the row
    // padding stay 0.
    std::vector<BYTE> bytes(nBitsOffset + nRowBytes * layout.m_rows.size());
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, DWORD(bytes.size()), 4);
    PutLittleEndian(bytes, kBitsOffsetField, DWORD(nBitsOffset), 4);
    PutLittleEndian(bytes, kHeaderSizeField, layout.m_nHeaderSize, 4);
    PutLittleEndian(bytes, kWidthField, DWORD(layout.m_nWidth), 4);
    // A negative height wraps to its two's complement form: -2 is stored as FE FF FF FF.
    PutLittleEndian(bytes, kHeightField, DWORD(layout.m_bTopDown ? -layout.m_nHeight : layout.m_nHeight), 4);
    PutLittleEndian(bytes, kPlanesField, 1, 2);
    PutLittleEndian(bytes, kBitCountField, DWORD(layout.m_nBitCount), 2);
    PutLittleEndian(bytes, kColorsUsedField, DWORD(layout.m_palette.size()), 4);
    std::size_t nOffset = 14 + layout.m_nHeaderSize;
    // The file keeps each colour as blue, green, red and a zero byte, the reverse of the layout's
    // order.
    for (const std::array<BYTE, 3>& rgb : layout.m_palette) {
        bytes[nOffset++] = rgb[2];
        bytes[nOffset++] = rgb[1];
        bytes[nOffset++] = rgb[0];
        bytes[nOffset++] = 0;
    }
    for (std::size_t n = 0; n < layout.m_rows.size(); ++n) {
        // Without m_bTopDown the bottom row comes first in the file: of three rows, row 0 goes to
        // place 2.
        const std::size_t nStored = layout.m_bTopDown ? n : layout.m_rows.size() - 1 - n;
        // A row may be shorter than nRowBytes, but a longer one would run into the next place or
        // past the end.
        std::copy(layout.m_rows[n].begin(), layout.m_rows[n].end(), bytes.begin() + std::ptrdiff_t(nBitsOffset + nStored * nRowBytes));
    }
    return bytes;
}

}  // namespace res_test
