/*
 * Decodes uncompressed 4, 8 and 24 bit device-independent bitmaps into 0x00RRGGBB pixels, top row
 * first. DecodeBmp checks the file header, has ReadDibHeader validate the info header, cuts out
 * the palette and the pixel bytes, and passes them to DecodeDibPixels. The later steps rely on the
 * limits ReadDibHeader enforces, so a header must pass through it first. Input that fails a check
 * gives nothing rather than a partial image.
 */
#include "platform/user/internal/dib.h"

#include "platform/user/byte_reader.h"

namespace plat {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPaletteEntrySize = 4;
// Beyond this an image is refused rather than allocated (8192 x 8192).
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 26;

// Palette entries are four bytes: blue, green, red and one unused. Index 3 starts at byte 12, so
// its red is byte 14.
std::uint32_t PaletteColor(std::span<const BYTE> palette, std::uint32_t index)
{
    const std::size_t nOffset = std::size_t(index) * kPaletteEntrySize;
    if (nOffset + kPaletteEntrySize > palette.size()) {
        return 0;  // an index past the palette shows black
    }
    return std::uint32_t(palette[nOffset + 2]) << 16 | std::uint32_t(palette[nOffset + 1]) << 8 | palette[nOffset];
}

std::uint32_t PixelOfRow(const BYTE* row, int x, int nBitCount, std::span<const BYTE> palette)
{
    switch (nBitCount) {
    case 4: {
        const BYTE pair = row[x / 2];
        // The left pixel of a pair is in the high half: x = 4 takes the high four bits of row[2],
        // x = 5 the low four.
        return PaletteColor(palette, x % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
    case 8:
        return PaletteColor(palette, row[x]);
    // ReadDibHeader lets only 4, 8 and 24 bits through, so this is the 24 bit case, three bytes
    // per pixel.
    default: {
        const BYTE* bgr = row + std::size_t(x) * 3;
        return std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
    }
    }
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const BYTE> dib)
{
    ByteReader reader(dib);
    DibHeader header;
    header.m_nHeaderSize = reader.Dword();
    const LONG nWidth = reader.Long();
    const LONG nHeight = reader.Long();
    const WORD nPlanes = reader.Word();
    header.m_nBitCount = reader.Word();
    const DWORD nCompression = reader.Dword();
    reader.Bytes(12);  // image size and resolution: not needed
    const DWORD nColorsUsed = reader.Dword();
    // The stated size tells where the palette starts, so it must lie within the data; longer
    // headers are taken and their extra fields skipped.
    if (!reader.Ok() || header.m_nHeaderSize < kInfoHeaderSize || header.m_nHeaderSize > dib.size()) {
        return std::nullopt;
    }
    const bool bDepthTaken = header.m_nBitCount == 4 || header.m_nBitCount == 8 || header.m_nBitCount == 24;
    // A negative height means the rows are stored top-down. INT32_MIN is refused because its
    // negation below would not fit.
    if (nPlanes != 1 || !bDepthTaken || nCompression != kBiRgb || nWidth <= 0 || nHeight == 0 ||
        nHeight == INT32_MIN) {
        return std::nullopt;
    }
    header.m_nWidth = nWidth;
    header.m_bTopDown = nHeight < 0;
    header.m_nHeight = nHeight < 0 ? -nHeight : nHeight;
    // The product is taken in 64 bits, where two 32-bit sizes cannot overflow it.
    if (std::uint64_t(header.m_nWidth) * std::uint64_t(header.m_nHeight) > kMaxPixels) {
        return std::nullopt;
    }
    if (header.m_nBitCount <= 8) {
        const std::uint32_t nMaxColors = std::uint32_t(1) << header.m_nBitCount;
        if (nColorsUsed > nMaxColors) {
            return std::nullopt;
        }
        // Zero colours used stands for a full palette: 16 entries at 4 bits, 256 at 8 bits.
        header.m_nPaletteCount = nColorsUsed == 0 ? nMaxColors : nColorsUsed;
    }
    return header;
}

std::optional<std::vector<std::uint32_t>> DecodeDibPixels(const DibHeader& header, int height,
                                                          std::span<const BYTE> palette,
                                                          std::span<const BYTE> bits)
{
    const std::uint64_t nRowBytes = header.RowBytes();
    // The rows are checked against the data once here, which lets the loop below use plain
    // pointers.
    if (height <= 0 || nRowBytes * std::uint64_t(height) > bits.size()) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> pixels(std::size_t(header.m_nWidth) * std::size_t(height));
    for (int nRow = 0; nRow < height; ++nRow) {
        const BYTE* row = bits.data() + std::size_t(nRow) * nRowBytes;
        // Bottom-up images store their last row first: with a height of 3, stored row 0 goes to y
        // = 2 and row 2 to y = 0.
        const int y = header.m_bTopDown ? nRow : height - 1 - nRow;
        std::uint32_t* out = pixels.data() + std::size_t(y) * std::size_t(header.m_nWidth);
        for (int x = 0; x < header.m_nWidth; ++x) {
            out[x] = PixelOfRow(row, x, header.m_nBitCount, palette);
        }
    }
    return pixels;
}

std::optional<DecodedImage> DecodeBmp(std::span<const BYTE> file)
{
    ByteReader reader(file);
    const WORD nMagic = reader.Word();
    reader.Bytes(8);  // file size and reserved words: the span's size is what counts
    const DWORD nBitsOffset = reader.Dword();
    // The letters B and M read as a little-endian word give 0x4D42.
    if (!reader.Ok() || nMagic != ('B' | 'M' << 8)) {
        return std::nullopt;
    }
    const std::span<const BYTE> dib = file.subspan(kFileHeaderSize);
    const std::optional<DibHeader> header = ReadDibHeader(dib);
    if (!header || nBitsOffset > file.size()) {
        return std::nullopt;
    }
    const std::size_t nPaletteOffset = header->m_nHeaderSize;
    const std::size_t nPaletteBytes = std::size_t(header->m_nPaletteCount) * kPaletteEntrySize;
    // ReadDibHeader made sure the header size is at most dib.size(), so this subtraction cannot
    // wrap around.
    if (nPaletteBytes > dib.size() - nPaletteOffset) {
        return std::nullopt;
    }
    // The pixel offset counts from the start of the file, the palette offset from the info header
    // 14 bytes later.
    std::optional<std::vector<std::uint32_t>> pixels =
        DecodeDibPixels(*header, header->m_nHeight, dib.subspan(nPaletteOffset, nPaletteBytes),
                        file.subspan(nBitsOffset));
    if (!pixels) {
        return std::nullopt;
    }
    return DecodedImage{header->m_nWidth, header->m_nHeight, std::move(*pixels)};
}

}  // namespace plat
