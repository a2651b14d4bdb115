// The PNG files of screenshots and of the menu icon: the checksums against
// published values, and whole files read back by a small independent reader
// of stored deflate.
#include <gtest/gtest.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/display/internal/screenshot.h"
#include "platform/display/png.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text)
{
    Bytes bytes;
    // The cast keeps a byte such as 0x89 at 137 even where char is signed.
    for (char c : text)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

// Big-endian, as PNG stores its numbers: 00 00 00 0D reads as 13. Needs four readable bytes from
// at.
std::uint32_t Big32(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Splits a file into its chunks, failing the test on a bad signature or CRC.
std::vector<Chunk> ReadChunks(const Bytes& file)
{
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
    std::vector<Chunk> chunks;
    std::size_t at = signature.size();
    // Twelve bytes is the smallest chunk: length, type and CRC with no data.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = Big32(file, at);
        const auto typeAt = file.begin() + std::ptrdiff_t(at + 4);
        Chunk chunk{std::string(typeAt, typeAt + 4), Bytes(typeAt + 4, typeAt + 4 + length)};
        // The CRC covers type and data but not the length. For the header chunk at 8 with 13 bytes
        // of data it covers 17 bytes from 12 on, is stored at 29, and the next chunk starts at 33.
        EXPECT_EQ(plat::Crc32(std::span(file).subspan(at + 4, length + 4)), Big32(file, at + 8 + length))
            << chunk.type;
        chunks.push_back(std::move(chunk));
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size());
    return chunks;
}

// Undoes a zlib stream made only of stored blocks.
Bytes InflateStored(const Bytes& stream)
{
    // The first two bytes, read as one big-endian number, must divide by 31: 0x7801 is 30721, or
    // 31 * 991.
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0) << "zlib header check";
    EXPECT_EQ(stream[0] & 0x0F, 8) << "deflate";
    Bytes out;
    std::size_t at = 2;
    bool last = false;
    while (!last && at + 5 <= stream.size()) {
        // Bit 0 marks the last block and the next two bits its type, 0 for stored. The length
        // follows in little-endian order, then its complement: 5 is stored as 0x0005 and 0xFFFA,
        // whose exclusive or is 0xFFFF.
        last = stream[at] & 1;
        EXPECT_EQ(stream[at] >> 1 & 3, 0) << "stored block";
        const std::size_t length = stream[at + 1] | stream[at + 2] << 8;
        EXPECT_EQ(length ^ (stream[at + 3] | stream[at + 4] << 8), 0xFFFFu);
        out.insert(out.end(), stream.begin() + std::ptrdiff_t(at + 5), stream.begin() + std::ptrdiff_t(at + 5 + length));
        at += 5 + length;
    }
    EXPECT_TRUE(last);
    // Exactly four bytes must remain, the Adler-32 of the uncompressed data in big-endian order.
    EXPECT_EQ(at + 4, stream.size());
    EXPECT_EQ(Big32(stream, at), plat::Adler32(out));
    return out;
}

// Each channel follows a different rule, so swapped channels or axes show up: pixel (2, 1) is
// 0x0E0D03. The top byte stays 0, which leaves room for the alpha added in
// ReadsBackAsTheGivenPixels.
plat::Surface Pattern(int width, int height)
{
    plat::Surface surface(width, height, plat::PixelFormat::Xrgb32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.Row(y)[x] = std::uint32_t(x * 7 % 256) << 16 | std::uint32_t(y * 13 % 256) << 8 |
                                std::uint32_t((x + y) % 256);
    return surface;
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

TEST(Checksums, MatchPublishedValues)
{
    EXPECT_EQ(plat::Crc32(BytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(plat::Crc32(BytesOf("")), 0u);
    // Continuing a CRC over a second piece gives the CRC of the whole.
    EXPECT_EQ(plat::Crc32(BytesOf("6789"), plat::Crc32(BytesOf("12345"))), 0xCBF43926u);
    EXPECT_EQ(plat::Adler32(BytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(plat::Adler32(BytesOf("")), 1u);
}

TEST(Checksums, AdlerStaysExactOverLongRunsOfHighBytes)
{
    // Without reduction b would reach about 5.1e12 over these bytes, far beyond 32 bits, so an
    // implementation that puts off the modulo for too long fails. The loop below reduces at every
    // byte as a reference.
    const Bytes bytes(200000, 0xFF);
    std::uint64_t a = 1;
    std::uint64_t b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(plat::Adler32(bytes), std::uint32_t(b << 16 | a));
}

// Pixels read back from a file made by the encoder, as 0xAARRGGBB values
// (alpha 0xFF when the file has none).
struct Decoded {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

Decoded ReadBack(const Bytes& file, bool alpha)
{
    const std::vector<Chunk> chunks = ReadChunks(file);
    EXPECT_EQ(chunks.size(), 3u);
    // EXPECT does not stop the function, and indexing the chunks below needs all three.
    if (chunks.size() != 3)
        return {};
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    const Bytes& header = chunks[0].data;
    EXPECT_EQ(header.size(), 13u);
    Decoded decoded{Big32(header, 0), Big32(header, 4), {}};
    const std::uint8_t colourType = alpha ? 6 : 2;
    // Eight bits per channel, the colour type (6 with alpha, 2 without), then zeros for the
    // compression, filter and interlace methods.
    EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, colourType, 0, 0, 0}));

    const Bytes raw = InflateStored(chunks[1].data);
    const std::size_t channels = alpha ? 4 : 3;
    // Each row starts with a filter byte: 150 RGB pixels take 451 bytes, and 151 such rows 68101,
    // more than the 65535 a stored block can hold.
    const std::size_t stride = 1 + decoded.width * channels;
    EXPECT_EQ(raw.size(), stride * decoded.height);
    if (raw.size() != stride * decoded.height)
        return {};
    for (std::size_t y = 0; y < decoded.height; ++y) {
        // Filter 0 leaves the bytes as they are, so they can be compared without undoing any
        // prediction.
        EXPECT_EQ(raw[y * stride], 0) << "filter of row " << y;
        for (std::size_t x = 0; x < decoded.width; ++x) {
            const std::size_t at = y * stride + 1 + x * channels;
            const std::uint32_t opacity = alpha ? raw[at + 3] : 0xFF;
            decoded.pixels.push_back(opacity << 24 | std::uint32_t(raw[at]) << 16 | std::uint32_t(raw[at + 1]) << 8 |
                                     raw[at + 2]);
        }
    }
    return decoded;
}

class PngSizes : public testing::TestWithParam<std::tuple<std::pair<int, int>, bool>> {};

// 1 x 1, a row of one pixel, and an image whose data needs several stored
// blocks; each as a surface (RGB) and as an image with alpha (RGBA).
INSTANTIATE_TEST_SUITE_P(Png, PngSizes,
                         testing::Combine(testing::Values(std::pair{1, 1}, std::pair{300, 1}, std::pair{150, 151}),
                                          testing::Bool()));

TEST_P(PngSizes, ReadsBackAsTheGivenPixels)
{
    const auto [size, alpha] = GetParam();
    const auto [width, height] = size;
    const plat::Surface surface = Pattern(width, height);
    plat::RgbaImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.m_pixels.push_back(std::uint32_t((x * 3 + y * 5) % 256) << 24 | surface.Row(y)[x]);
    std::vector<std::uint32_t> expected = image.m_pixels;
    // An RGB file has no alpha, and ReadBack reports 0xFF for it.
    if (!alpha)
        for (std::uint32_t& pixel : expected)
            pixel |= 0xFF000000u;

    const Decoded decoded = ReadBack(alpha ? plat::EncodePng(image) : plat::EncodePng(surface), alpha);
    EXPECT_EQ(decoded.width, std::uint32_t(width));
    EXPECT_EQ(decoded.height, std::uint32_t(height));
    EXPECT_EQ(decoded.pixels, expected);
}

TEST(Screenshot, FormatFollowsTheExtension)
{
    const plat::Surface surface = Pattern(5, 4);
    // The extension matches in capitals as well as small letters, and a name without one gets a
    // BMP.
    const struct {
        const char* name;
        const char* magic;
    } cases[] = {{"shot.png", "\x89PNG"}, {"SHOT.PNG", "\x89PNG"}, {"shot.bmp", "BM"}, {"shot", "BM"}};
    for (const auto& c : cases) {
        const std::string path = testing::TempDir() + c.name;
        ASSERT_TRUE(plat::WriteScreenshot(surface, path)) << c.name;
        const Bytes file = ReadFile(path);
        const Bytes magic = BytesOf(c.magic);
        // Comes before the comparison, which reads as many bytes of the file as the magic has.
        ASSERT_GE(file.size(), magic.size());
        EXPECT_TRUE(std::equal(magic.begin(), magic.end(), file.begin())) << c.name;
    }
}

TEST(Screenshot, UnwritablePathIsAFailure)
{
    const plat::Surface surface = Pattern(2, 2);
    // The directory does not exist, so both formats must report the failed write.
    EXPECT_FALSE(plat::WriteScreenshot(surface, "/nonexistent-dir/shot.png"));
    EXPECT_FALSE(plat::WriteScreenshot(surface, "/nonexistent-dir/shot.bmp"));
}

}  // namespace
