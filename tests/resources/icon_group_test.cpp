// Icon groups: the entries they list, and the image LoadIcon takes from them,
// nearest to 32 x 32, the deeper among equals, the next when one is damaged.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/user/internal/icon_group.h"
#include "tests/resources/bmp_fixture.h"

namespace {

// Makes icon groups and images in memory and checks how the group is read and which image is
// chosen. Group writes the directory from a list of these entries, and Image makes a picture whose
// width serves as its mark. ChosenWidth joins the two: it gives the decoder a lookup by image id
// and returns the width of what came back, 0 for no icon.
struct Listed {
    BYTE m_nSize;  // width and height; 0 stands for 256
    WORD m_nBitCount;
    WORD m_nImageId;
};

// A six-byte header, then 14 bytes for each entry. Type 1 means icons and 2 cursors. Fields not
// written here, such as the image size, stay 0.
std::vector<BYTE> Group(const std::vector<Listed>& entries, WORD type = 1)
{
    std::vector<BYTE> group(6 + 14 * entries.size());
    res_test::PutLittleEndian(group, 2, type, 2);
    res_test::PutLittleEndian(group, 4, DWORD(entries.size()), 2);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::size_t nAt = 6 + 14 * n;
        group[nAt] = group[nAt + 1] = entries[n].m_nSize;
        res_test::PutLittleEndian(group, nAt + 4, 1, 2);
        res_test::PutLittleEndian(group, nAt + 6, entries[n].m_nBitCount, 2);
        res_test::PutLittleEndian(group, nAt + 12, entries[n].m_nImageId, 2);
    }
    return group;
}

// An 8-bit image width pixels wide and one high, so that its width tells which one was taken.
std::vector<BYTE> Image(int width)
{
    // Rows are padded to four bytes. A width of 5 takes 40 bits of colour, which rounds up to 8
    // bytes, and 5 bits of mask, which rounds up to 4.
    const std::size_t nRowBytes = (std::size_t(width) * 8 + 31) / 32 * 4;
    const std::size_t nMaskBytes = (std::size_t(width) + 31) / 32 * 4;
    std::vector<BYTE> image(40 + 4 + nRowBytes + nMaskBytes);
    res_test::PutLittleEndian(image, 0, 40, 4);
    res_test::PutLittleEndian(image, 4, DWORD(width), 4);
    // The height counts the colour row and the mask row together.
    res_test::PutLittleEndian(image, 8, 2, 4);
    res_test::PutLittleEndian(image, 12, 1, 2);
    res_test::PutLittleEndian(image, 14, 8, 2);
    // One colour used, to match the four palette bytes allowed for above; 0 would mean a full
    // palette of 256.
    res_test::PutLittleEndian(image, 32, 1, 4);
    return image;
}

int ChosenWidth(const std::vector<BYTE>& group, const std::map<WORD, std::vector<BYTE>>& images)
{
    // An id that is not in the map gives an empty span, which the decoder must treat like a
    // damaged image. The spans point into the map.
    const std::unique_ptr<plat::Icon> icon = plat::DecodeBestImage(group, [&](WORD nId) {
        const auto found = images.find(nId);
        return found == images.end() ? std::span<const BYTE>() : std::span<const BYTE>(found->second);
    });
    return icon ? icon->Width() : 0;
}

TEST(IconGroup, TheNearestToStandardSizeAndDeepestDecodableImageIsTaken)
{
    // Distances from 32 are 16, 224, 0, 0 and 16, in the order listed.
    const std::vector<BYTE> group = Group({{16, 8, 1}, {0, 32, 2}, {32, 4, 3}, {32, 8, 4}, {48, 8, 5}});
    // Each width equals its id, not the size listed, so the number returned names the image taken.
    std::map<WORD, std::vector<BYTE>> images = {{1, Image(1)}, {2, Image(2)}, {3, Image(3)}, {4, Image(4)}, {5, Image(5)}};
    EXPECT_EQ(ChosenWidth(group, images), 4) << "32 x 32 at 8 bits";
    // Twenty bytes end inside the 40-byte header. From here each step builds on the removals
    // before it, so their order matters.
    images[4].resize(20);
    EXPECT_EQ(ChosenWidth(group, images), 3) << "the damaged one passed over for 32 x 32 at 4 bits";
    images.erase(3);
    EXPECT_EQ(ChosenWidth(group, images), 1) << "16 x 16 before 48 x 48: as near and as deep, the first listed";
    images.erase(1);
    images.erase(5);
    EXPECT_EQ(ChosenWidth(group, images), 2) << "256 x 256, the only one left";
    images.erase(2);
    EXPECT_EQ(ChosenWidth(group, images), 0);
}

TEST(IconGroup, ReadsTheWholeEntriesOfAnIconGroupOnly)
{
    const std::vector<BYTE> group = Group({{16, 4, 7}, {0, 8, 9}});
    const std::vector<plat::IconGroupEntry> entries = plat::ReadIconGroup(group);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].m_nWidth, 256);
    EXPECT_EQ(entries[1].m_nBitCount, 8);
    EXPECT_EQ(entries[1].m_nImageId, 9);

    // The header still announces two entries, but only the first, bytes 6 to 19, is whole.
    const std::vector<BYTE> cut(group.begin(), group.end() - 1);
    EXPECT_EQ(plat::ReadIconGroup(cut).size(), 1u) << "a group cut inside its last entry";
    EXPECT_TRUE(plat::ReadIconGroup(Group({{16, 4, 7}}, 2)).empty()) << "a cursor group";
    // Five bytes do not even hold the header.
    EXPECT_TRUE(plat::ReadIconGroup(std::vector<BYTE>(group.begin(), group.begin() + 5)).empty());
}

}  // namespace
