// Icon images: colours and mask come out top row first, and a damaged image gives no icon.
#include <gtest/gtest.h>
#include <vector>

#include "platform/user/internal/icon_image.h"
#include "tests/resources/bmp_fixture.h"

namespace {

// 2 x 2, 8 bits, two colours; the mask leaves the top-right and bottom-left pixels transparent.
std::vector<BYTE> SmallIconImage()
{
    // A 40-byte header, two palette entries, two colour rows and two mask rows, each entry and
    // padded row taking four bytes: 64 in all.
    std::vector<BYTE> image(40 + 2 * 4 + 2 * 4 + 2 * 4);
    res_test::PutLittleEndian(image, 0, 40, 4);
    res_test::PutLittleEndian(image, 4, 2, 4);
    res_test::PutLittleEndian(image, 8, 4, 4);  // colour rows and mask rows
    res_test::PutLittleEndian(image, 12, 1, 2);
    res_test::PutLittleEndian(image, 14, 8, 2);
    res_test::PutLittleEndian(image, 32, 2, 4);
    // Entries are stored blue, green, red, so the first is 0x102030 and the second is white.
    const BYTE palette[] = {0x30, 0x20, 0x10, 0, 0xFF, 0xFF, 0xFF, 0};
    std::copy(std::begin(palette), std::end(palette), image.begin() + 40);
    const BYTE rows[] = {1, 1, 0, 0, 0, 1, 0, 0};  // bottom row first
    std::copy(std::begin(rows), std::end(rows), image.begin() + 48);
    // The highest bit is the leftmost pixel: 0x80 marks the bottom left, and 0x40 in the second
    // row marks the top right.
    const BYTE mask[] = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
    std::copy(std::begin(mask), std::end(mask), image.begin() + 56);
    return image;
}

TEST(IconImage, ColoursAndMaskAreReadBottomUp)
{
    const std::unique_ptr<plat::Icon> icon = plat::DecodeIconImage(SmallIconImage());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 2);
    EXPECT_EQ(icon->Height(), 2);
    // Only the top-left pixel uses entry 0, so rows read in the wrong order would put this colour
    // at the bottom.
    EXPECT_EQ(icon->Pixel(0, 0), 0x102030u);
    EXPECT_EQ(icon->Pixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(icon->Pixel(0, 1), 0xFFFFFFu);
    EXPECT_EQ(icon->Pixel(1, 1), 0xFFFFFFu);
    EXPECT_FALSE(icon->IsTransparent(0, 0));
    EXPECT_TRUE(icon->IsTransparent(1, 0));
    EXPECT_TRUE(icon->IsTransparent(0, 1));
    EXPECT_FALSE(icon->IsTransparent(1, 1));
}

TEST(IconImage, DamagedImagesGiveNoIcon)
{
    std::vector<BYTE> withoutMask = SmallIconImage();
    // The lost byte is mere padding of the last mask row, and still the image must be refused.
    withoutMask.resize(withoutMask.size() - 1);
    EXPECT_EQ(plat::DecodeIconImage(std::vector<BYTE>(withoutMask)), nullptr);

    std::vector<BYTE> topDown = SmallIconImage();
    res_test::PutLittleEndian(topDown, 8, DWORD(-4), 4);
    EXPECT_EQ(plat::DecodeIconImage(topDown), nullptr);

    std::vector<BYTE> oneRow = SmallIconImage();
    // Half of 1 leaves no whole colour row.
    res_test::PutLittleEndian(oneRow, 8, 1, 4);
    EXPECT_EQ(plat::DecodeIconImage(oneRow), nullptr);
}

}  // namespace
