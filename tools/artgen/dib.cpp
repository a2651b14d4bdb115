/*
 * Serialises pictures into bitmap and icon files. Each writer first works out the sizes, because
 * the headers state the size and offset of what follows them, then appends headers, palette and
 * rows to one buffer in file order and saves it in one go. The sizes computed up front must
 * therefore match the bytes the Put helpers append.
 */
#include "tools/artgen/dib.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `size` bytes of the value, lowest first, whatever the byte order of the machine:
// 2835 (0x0B13) in 4 bytes becomes 13 0B 00 00.
void Put(Bytes& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Bytes in a row, rounded up to whole 32-bit words. For 36 pixels at 4 bits, 144 bits give 175 /
// 32 = 5 words, so 20 bytes: 18 of pixels and 2 of padding.
int Stride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

// The fields add up to the 40 bytes that kInfoHeader promises. A positive height declares the rows
// bottom-up, which is the order the writers use.
void PutInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize, std::uint32_t colors)
{
    Put(out, kInfoHeader, 4);
    Put(out, std::uint32_t(width), 4);
    Put(out, std::uint32_t(height), 4);
    Put(out, 1, 2);  // planes
    Put(out, std::uint32_t(bitsPerPixel), 2);
    Put(out, 0, 4);  // BI_RGB
    Put(out, imageSize, 4);
    Put(out, kPixelsPerMetre, 4);
    Put(out, kPixelsPerMetre, 4);
    Put(out, colors, 4);
    Put(out, 0, 4);  // all colours important
}

// Writes the full table even for a shorter palette, filling up with black, because the callers'
// offsets and sizes count every entry.
void PutPalette(Bytes& out, const std::vector<Rgb8>& palette, std::size_t entries)
{
    if (palette.size() > entries)
        throw std::invalid_argument("palette too large for the depth");
    for (std::size_t k = 0; k < entries; ++k) {
        const Rgb8 c = k < palette.size() ? palette[k] : Rgb8{};
        // Entries are stored blue first, with a fourth, reserved byte.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
}

// The depth must divide 8, so that a pixel never straddles two bytes.
void PutIndices(Bytes& out, const IndexedImage& image, int bitsPerPixel)
{
    const int perByte = 8 / bitsPerPixel;
    for (int y = image.height; y-- > 0;) {
        // The row starts as zeros, which lets the pixels be OR-ed in and leaves the padding zero.
        Bytes row(std::size_t(Stride(image.width, bitsPerPixel)));
        for (int x = 0; x < image.width; ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. An index must fit the depth, or it would spill into its neighbour's bits.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            row[std::size_t(x / perByte)] |= std::uint8_t(image.indices[std::size_t(y * image.width + x)] << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void PutFileHeader(Bytes& out, std::uint32_t fileSize, std::uint32_t bitsOffset)
{
    out.insert(out.end(), {'B', 'M'});
    Put(out, fileSize, 4);
    Put(out, 0, 4);
    Put(out, bitsOffset, 4);
}

void Save(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that could not be opened also leaves the stream failed, so this one test covers both
    // cases.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteBmp(const std::filesystem::path& path, const IndexedImage& image, int bitsPerPixel)
{
    const std::uint32_t entries = 1u << bitsPerPixel;
    const std::uint32_t imageSize = std::uint32_t(Stride(image.width, bitsPerPixel) * image.height);
    // The pixels start after both headers and the palette: 14 + 40 + 16 * 4 = 118 at 4 bits, 1078
    // at 8 bits.
    const std::uint32_t offset = kFileHeader + kInfoHeader + entries * 4;
    Bytes out;
    PutFileHeader(out, offset + imageSize, offset);
    PutInfoHeader(out, image.width, image.height, bitsPerPixel, imageSize, entries);
    PutPalette(out, image.palette, entries);
    PutIndices(out, image, bitsPerPixel);
    Save(path, out);
}

void WriteBmp(const std::filesystem::path& path, const Image& image)
{
    const int stride = Stride(image.width, 24);
    const std::uint32_t imageSize = std::uint32_t(stride * image.height);
    Bytes out;
    // There is no palette at this depth, so the pixels follow the headers directly, at byte 54.
    PutFileHeader(out, kFileHeader + kInfoHeader + imageSize, kFileHeader + kInfoHeader);
    PutInfoHeader(out, image.width, image.height, 24, imageSize, 0);
    for (int y = image.height; y-- > 0;) {
        Bytes row(static_cast<std::size_t>(stride));
        for (int x = 0; x < image.width; ++x) {
            const Rgb8 c = image.At(x, y);
            row[std::size_t(3 * x)] = c.b;
            row[std::size_t(3 * x + 1)] = c.g;
            row[std::size_t(3 * x + 2)] = c.r;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    Save(path, out);
}

void WriteIco(const std::filesystem::path& path, const IndexedImage& image, const std::vector<bool>& transparent)
{
    const std::uint32_t colorSize = std::uint32_t(Stride(image.width, 8) * image.height);
    const std::uint32_t maskStride = std::uint32_t(Stride(image.width, 1));
    const std::uint32_t imageSize = colorSize + maskStride * std::uint32_t(image.height);
    // The embedded bitmap has no file header. For 32 x 32 pixels, 1024 colour bytes and 128 mask
    // bytes make 1152; with the header's 40 and the palette's 1024 that is 2216.
    const std::uint32_t dibSize = kInfoHeader + 256 * 4 + imageSize;
    constexpr std::uint32_t kDirectory = 6 + 16;

    Bytes out;
    Put(out, 0, 2);  // reserved
    Put(out, 1, 2);  // icon
    Put(out, 1, 2);  // one image
    out.push_back(std::uint8_t(image.width));
    out.push_back(std::uint8_t(image.height));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    Put(out, 1, 2);  // planes
    Put(out, 8, 2);  // bits per pixel
    Put(out, dibSize, 4);
    // The image starts right after the 6-byte header and the single 16-byte directory entry.
    Put(out, kDirectory, 4);

    // The height counts the colour rows and the mask rows together.
    PutInfoHeader(out, image.width, 2 * image.height, 8, imageSize, 256);
    PutPalette(out, image.palette, 256);
    PutIndices(out, image, 8);
    // The mask follows the colour rows, also bottom-up and padded to 4 bytes. A set bit means
    // transparent, and the leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
    for (int y = image.height; y-- > 0;) {
        Bytes row(maskStride);
        for (int x = 0; x < image.width; ++x)
            if (transparent[std::size_t(y * image.width + x)])
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    Save(path, out);
}

}  // namespace artgen
