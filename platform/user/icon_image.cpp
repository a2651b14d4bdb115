/*
 * Builds an Icon from the bytes of one image by taking the header, palette, colour rows and mask
 * rows in their stored order. The mask is turned top-down here so that its flags line up with the
 * pixels from DecodeDibPixels.
 */
#include "platform/user/internal/icon_image.h"

#include <optional>

#include "platform/user/byte_reader.h"
#include "platform/user/internal/dib.h"

namespace plat {

std::unique_ptr<Icon> DecodeIconImage(std::span<const BYTE> image)
{
    const std::optional<DibHeader> header = ReadDibHeader(image);
    if (!header || header->m_bTopDown || header->m_nHeight < 2) {
        return nullptr;
    }
    // The stored height counts colour and mask rows together: 64 means a 32-row icon.
    const int nHeight = header->m_nHeight / 2;
    ByteReader reader(image);
    reader.Bytes(header->m_nHeaderSize);
    const std::span<const BYTE> palette = reader.Bytes(std::size_t(header->m_nPaletteCount) * 4);
    const std::span<const BYTE> colorRows = reader.Bytes(header->RowBytes() * std::size_t(nHeight));
    // Mask rows are padded to 4 bytes: a width of 48 gives 79 / 32 * 4 = 8.
    const std::size_t nMaskRowBytes = (std::size_t(header->m_nWidth) + 31) / 32 * 4;
    const std::span<const BYTE> maskRows = reader.Bytes(nMaskRowBytes * std::size_t(nHeight));
    // This one check covers all the reads above and must precede the indexing into maskRows.
    if (!reader.Ok()) {
        return nullptr;
    }
    std::optional<std::vector<std::uint32_t>> pixels = DecodeDibPixels(*header, nHeight, palette, colorRows);
    if (!pixels) {
        return nullptr;
    }
    std::vector<bool> transparent(pixels->size());
    for (int y = 0; y < nHeight; ++y) {
        const BYTE* row = maskRows.data() + std::size_t(nHeight - 1 - y) * nMaskRowBytes;
        for (int x = 0; x < header->m_nWidth; ++x) {
            // The leftmost pixel is the high bit: x = 10 tests 0x20 in byte 1.
            transparent[std::size_t(y) * std::size_t(header->m_nWidth) + std::size_t(x)] =
                (row[x / 8] & (0x80 >> (x % 8))) != 0;
        }
    }
    return std::make_unique<Icon>(header->m_nWidth, nHeight, std::move(*pixels), std::move(transparent));
}

}  // namespace plat
