// The BMP decoder on hand-made files: known pixels at each depth, and files
// whose headers lie, which must give no image and read nothing out of bounds.
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>

#include "platform/user/internal/dib.h"
#include "tests/resources/bmp_fixture.h"

using res_test::BmpLayout;
using res_test::BuildBmp;
using res_test::PutLittleEndian;

namespace {

// Builds small BMP files in memory, decodes them and compares the pixels, which come back as one
// flat list, top row first, each as 0xRRGGBB. The well-formed cases describe a picture as a
// BmpLayout, let BuildBmp turn it into bytes and read the result through Decoded. The malformed
// cases start from one layout that decodes and damage a fresh file each time, so that a refusal
// can be laid to that damage. PutLittleEndian patches single header fields after the file is
// built.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGrey = 0x808080;

// Checks the size and returns the pixels. A file that does not decode is reported and gives an
// empty list, so a comparison with expected pixels fails as well.
std::vector<std::uint32_t> Decoded(const std::vector<BYTE>& file, int width, int height)
{
    const std::optional<plat::DecodedImage> image = plat::DecodeBmp(file);
    if (!image) {
        // The ASSERT macros return nothing and so cannot be used in a function with a result.
        ADD_FAILURE() << "the file did not decode";
        return {};
    }
    EXPECT_EQ(image->m_nWidth, width);
    EXPECT_EQ(image->m_nHeight, height);
    return image->m_pixels;
}

BmpLayout FourBitLayout()
{
    // 3 x 2, indices 0 to 3; the third pixel of each row sits in a half-used byte.
    return {3, 2, 4, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}}, {{0x01, 0x20}, {0x32, 0x10}}};
}

TEST(DecodeBmp, FourBitRowsComeOutTopRowFirst)
{
    // The high half of a byte is the left pixel: 0x01 0x20 gives 0, 1, 2, or red, green, blue, and
    // the last half byte is unused. 0x32 0x10 gives 3, 2, 1, or grey, blue, green.
    EXPECT_EQ(Decoded(BuildBmp(FourBitLayout()), 3, 2),
              (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kGrey, kBlue, kGreen}));
}

TEST(DecodeBmp, EightBitTopDownKeepsItsRowOrder)
{
    // The two rows differ, so a decoder that turned them over would give red, red, blue, red.
    BmpLayout layout{2, 2, 8, {{255, 0, 0}, {0, 0, 255}}, {{1, 0}, {0, 0}}, true};
    EXPECT_EQ(Decoded(BuildBmp(layout), 2, 2), (std::vector<std::uint32_t>{kBlue, kRed, kRed, kRed}));
}

TEST(DecodeBmp, TwentyFourBitTakesBlueGreenRedTriples)
{
    // The last triple 0x56, 0x34, 0x12 must become 0x123456. With three different values, any swap
    // of channels shows.
    BmpLayout layout{2, 2, 24, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 0x56, 0x34, 0x12}}};
    EXPECT_EQ(Decoded(BuildBmp(layout), 2, 2), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, 0x123456}));
}

TEST(DecodeBmp, LaterHeaderVersionsAreRead)
{
    // The palette follows the header, so its place moves with the header size. The first pixel
    // uses entry 0 and is red only when the palette is read from the right place.
    for (const DWORD nHeaderSize : {52u, 56u, 108u, 124u}) {
        BmpLayout layout = FourBitLayout();
        layout.m_nHeaderSize = nHeaderSize;
        EXPECT_EQ(Decoded(BuildBmp(layout), 3, 2).front(), kRed) << "header of " << nHeaderSize << " bytes";
    }
}

TEST(DecodeBmp, FullPaletteWhenTheCountIsZeroAndBlackPastAShortOne)
{
    // Index 200 lies far past the single stored colour and must come out black, not as whatever
    // bytes follow.
    BmpLayout layout{2, 1, 8, {{255, 0, 0}}, {{0, 200}}};
    std::vector<BYTE> file = BuildBmp(layout);
    EXPECT_EQ(Decoded(file, 2, 1), (std::vector<std::uint32_t>{kRed, 0}));

    // Zero colours used means the whole 2^bits palette is stored.
    layout.m_palette.assign(256, {0, 0, 0});
    // The other entries are black, so green can only come from reading entry 200 itself.
    layout.m_palette[200] = {0, 255, 0};
    file = BuildBmp(layout);
    // Only the count changes; the 256 colours stay in the file.
    PutLittleEndian(file, res_test::kColorsUsedField, 0, 4);
    EXPECT_EQ(Decoded(file, 2, 1), (std::vector<std::uint32_t>{0, kGreen}));
}

// One kind of damage: a label for the failure message and the change to make to a good file.
struct Malformed {
    const char* m_pszWhat;
    std::function<void(std::vector<BYTE>&)> m_mutate;
};

// The default of four bytes suits the DWORD fields. Planes and bit count are WORDs and need a
// count of 2, or the write would spill into the field after them.
void Set(std::vector<BYTE>& file, std::size_t field, DWORD value, int count = 4)
{
    PutLittleEndian(file, field, value, count);
}

TEST(DecodeBmp, MalformedFilesGiveNoImage)
{
    const Malformed cases[] = {
        {"empty", [](auto& f) { f.clear(); }},
        {"cut inside the file header", [](auto& f) { f.resize(10); }},
        {"cut inside the info header", [](auto& f) { f.resize(30); }},
        {"cut inside the palette", [](auto& f) { f.resize(14 + 40 + 6); }},
        {"cut inside the last row", [](auto& f) { f.pop_back(); }},
        {"not BM", [](auto& f) { f[1] = 'A'; }},
        {"pixel offset past the end", [](auto& f) { Set(f, res_test::kBitsOffsetField, DWORD(f.size() + 1)); }},
        {"pixel offset at the top of the range", [](auto& f) { Set(f, res_test::kBitsOffsetField, 0xFFFFFFFF); }},
        {"rows start too late to fit", [](auto& f) { Set(f, res_test::kBitsOffsetField, DWORD(f.size() - 4)); }},
        {"core header", [](auto& f) { Set(f, res_test::kHeaderSizeField, 12); }},
        {"header larger than the file", [](auto& f) { Set(f, res_test::kHeaderSizeField, 0xFFFFFFF0); }},
        {"zero width", [](auto& f) { Set(f, res_test::kWidthField, 0); }},
        {"negative width", [](auto& f) { Set(f, res_test::kWidthField, DWORD(-4)); }},
        {"zero height", [](auto& f) { Set(f, res_test::kHeightField, 0); }},
        {"most negative height", [](auto& f) { Set(f, res_test::kHeightField, DWORD(INT_MIN)); }},
        {"huge width", [](auto& f) { Set(f, res_test::kWidthField, 0x7FFFFFFF); }},
        {"huge height", [](auto& f) { Set(f, res_test::kHeightField, 0x7FFFFFFF); }},
        {"huge top-down height", [](auto& f) { Set(f, res_test::kHeightField, DWORD(-0x7FFFFFFF)); }},
        {"rows wider than the data", [](auto& f) { Set(f, res_test::kWidthField, 5000); }},
        {"row size overflowing 32 bits", [](auto& f) {
             Set(f, res_test::kBitCountField, 24, 2);
             // In 32 bits, 0x60000000 * 24 is 0x900000000 cut down to 0, so the row would seem to
             // take no bytes and fit in the file.
             Set(f, res_test::kWidthField, 0x60000000);
             // With a single row, the row size alone is what can overflow.
             Set(f, res_test::kHeightField, 1);
         }},
        {"more colours than 8 bits index", [](auto& f) { Set(f, res_test::kColorsUsedField, 257); }},
        {"palette running past the end", [](auto& f) { Set(f, res_test::kColorsUsedField, 256); }},
        {"palette count at the top of the range", [](auto& f) { Set(f, res_test::kColorsUsedField, 0xFFFFFFFF); }},
        {"1 bit per pixel", [](auto& f) { Set(f, res_test::kBitCountField, 1, 2); }},
        {"16 bits per pixel", [](auto& f) { Set(f, res_test::kBitCountField, 16, 2); }},
        {"32 bits per pixel", [](auto& f) { Set(f, res_test::kBitCountField, 32, 2); }},
        {"0 bits per pixel", [](auto& f) { Set(f, res_test::kBitCountField, 0, 2); }},
        {"run-length compressed", [](auto& f) { Set(f, res_test::kCompressionField, 1); }},
        {"two planes", [](auto& f) { Set(f, res_test::kPlanesField, 2, 2); }},
    };
    // Four pixels of 8 bits fill a row exactly, with no padding, so dropping the last byte of the
    // file loses a real pixel.
    const BmpLayout valid{4, 3, 8, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
                        {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 1, 1}}};
    // The undamaged file must decode, or each case below would pass for the wrong reason.
    ASSERT_TRUE(plat::DecodeBmp(BuildBmp(valid)));
    for (const Malformed& malformed : cases) {
        std::vector<BYTE> file = BuildBmp(valid);
        malformed.m_mutate(file);
        // A right-sized copy, so that any read past the data is caught.
        const std::vector<BYTE> exact(file.begin(), file.end());
        EXPECT_FALSE(plat::DecodeBmp(exact)) << malformed.m_pszWhat;
    }
}

TEST(DecodeBmp, FourBitPaletteCountIsCappedAtSixteen)
{
    std::vector<BYTE> file = BuildBmp(FourBitLayout());
    // Four bits can index 16 colours. A count of 17 must give no image, rather than be cut down to
    // 16.
    PutLittleEndian(file, res_test::kColorsUsedField, 17, 4);
    EXPECT_FALSE(plat::DecodeBmp(file));
}

}  // namespace
