/*
 * Builds a PNG in memory and then writes it out in one go. EncodePng has RawRows lay the pixels
 * out as filtered rows, and Encode wraps those in a stored zlib stream, which becomes the single
 * IDAT chunk between IHDR and IEND. Two checksums are worked out on the way: PutChunk takes the
 * CRC-32 of the bytes it has just appended, and StoredZlib ends with the Adler-32 of the raw rows.
 */
#include "platform/display/png.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace plat {

namespace {

// A stored block gives its length in 16 bits, so this is the most one can hold.
constexpr std::size_t kMaxStoredBlock = 65535;

// Built on the first call and kept; a function-local static is initialised once even if several
// threads arrive together.
const std::array<std::uint32_t, 256>& CrcTable()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // One step per bit, lowest first. For n = 128 seven shifts bring c to 1, and the
            // eighth step gives 0xEDB88320.
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    return table;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data)
{
    // The length counts the data alone, not the type or the CRC.
    PutBig32(out, std::uint32_t(data.size()));
    // Taken after the length, because the CRC covers only the type and the data.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC is finished before PutBig32 appends, so a reallocation of out cannot pull the span
    // from under it.
    PutBig32(out, Crc32(std::span(out).subspan(typeStart)));
}

// Each row: filter type 0 (none), then red, green, blue and, with alpha,
// the opacity of each pixel; rowOf(y) gives row y's 0xAARRGGBB values.
template <class RowOf>
std::vector<std::uint8_t> RawRows(int width, int height, bool alpha, RowOf rowOf)
{
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> raw;
    // One filter byte per row: 2 x 2 pixels without alpha take 2 * (1 + 6) = 14 bytes.
    raw.reserve(std::size_t(height) * (1 + std::size_t(width) * channels));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const std::uint32_t* row = rowOf(y);
        for (int x = 0; x < width; ++x) {
            raw.push_back(std::uint8_t(row[x] >> 16));
            raw.push_back(std::uint8_t(row[x] >> 8));
            raw.push_back(std::uint8_t(row[x]));
            if (alpha)
                raw.push_back(std::uint8_t(row[x] >> 24));
        }
    }
    return raw;
}

// A zlib stream of stored blocks: header, blocks, Adler-32 of the data.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> data)
{
    std::vector<std::uint8_t> out{0x78, 0x01};
    // Five bytes of header per full block; the 16 covers the last block's header, the two bytes
    // above and the checksum.
    out.reserve(data.size() + data.size() / kMaxStoredBlock * 5 + 16);
    std::size_t offset = 0;
    // The test comes last so that empty data still gets one block, of length 0 and marked as the
    // last.
    do {
        const std::size_t length = std::min(kMaxStoredBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        // The length is followed by its complement, both low byte first: 14 gives 0E 00 F1 FF.
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(offset), data.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    } while (offset < data.size());
    PutBig32(out, Adler32(data));
    return out;
}

// Signature, header, the image data, end: colour type 6 (RGBA) with alpha, else 2 (RGB).
std::vector<std::uint8_t> Encode(int width, int height, bool alpha, std::span<const std::uint8_t> raw)
{
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, std::uint32_t(width));
    PutBig32(header, std::uint32_t(height));
    const std::uint8_t colourType = alpha ? 6 : 2;
    header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closed before the test, so that a failed final flush counts as well as a failed open or
    // write.
    file.close();
    return bool(file);
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc)
{
    const auto& table = CrcTable();
    // Inverted here and again on return, so an earlier result passed as crc carries on: Crc32(b,
    // Crc32(a)) is the CRC of a followed by b.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes)
        c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint32_t kModulus = 65521;
    // 5552 bytes is the longest run whose sums cannot overflow 32 bits.
    constexpr std::size_t kRun = 5552;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kRun) {
        for (std::uint8_t byte : bytes.subspan(start, std::min(kRun, bytes.size() - start))) {
            a += byte;
            b += a;
        }
        // Reduced once per run, not per byte; each run must start with both sums below the modulus
        // for the limit above to hold.
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(const Surface& surface)
{
    return Encode(surface.Width(), surface.Height(), false,
                  RawRows(surface.Width(), surface.Height(), false, [&](int y) { return surface.Row(y); }));
}

// m_pixels must hold width x height values, as the row pointers are worked out from the size
// fields alone.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image)
{
    return Encode(image.m_nWidth, image.m_nHeight, true, RawRows(image.m_nWidth, image.m_nHeight, true, [&](int y) {
                      return image.m_pixels.data() + std::size_t(y) * std::size_t(image.m_nWidth);
                  }));
}

bool WritePng(const Surface& surface, const std::string& path) { return WriteBytes(EncodePng(surface), path); }

bool WritePng(const RgbaImage& image, const std::string& path) { return WriteBytes(EncodePng(image), path); }

}  // namespace plat
