/*
 * Turns the bytes of an icon group into entries and picks the image to show. DecodeBestImage ranks
 * the entries by size, then depth, and fetches and decodes them in that order until one succeeds,
 * so a bad image only costs a step down the ranking.
 */
#include "platform/user/internal/icon_group.h"

#include <algorithm>
#include <cstdlib>

#include "platform/user/byte_reader.h"
#include "platform/user/internal/icon_image.h"

namespace plat {

namespace {

constexpr int kStandardIconSize = 32;

// A stored size of 0 means 256.
int IconDimension(BYTE stored) { return stored == 0 ? 256 : stored; }

}  // namespace

std::vector<IconGroupEntry> ReadIconGroup(std::span<const BYTE> group)
{
    ByteReader reader(group);
    reader.Word();  // reserved
    const WORD nType = reader.Word();
    const WORD nCount = reader.Word();
    std::vector<IconGroupEntry> entries;
    if (!reader.Ok() || nType != 1) {
        return entries;
    }
    for (WORD n = 0; n < nCount; ++n) {
        IconGroupEntry entry{};
        entry.m_nWidth = IconDimension(reader.Byte());
        entry.m_nHeight = IconDimension(reader.Byte());
        reader.Bytes(4);  // colour count, reserved, planes
        entry.m_nBitCount = reader.Word();
        reader.Dword();  // image size: the image resource knows its own
        entry.m_nImageId = reader.Word();
        // An entry cut short by the end of the data is dropped and those before it are kept, so a
        // count larger than the data ends the loop here.
        if (!reader.Ok()) {
            break;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::unique_ptr<Icon> DecodeBestImage(std::span<const BYTE> group, const IconImageSource& imageOf)
{
    std::vector<IconGroupEntry> entries = ReadIconGroup(group);
    const auto distance = [](const IconGroupEntry& entry) {
        // 48 x 48 and 16 x 16 both lie 16 + 16 = 32 away, so the bit count decides between them.
        return std::abs(entry.m_nWidth - kStandardIconSize) + std::abs(entry.m_nHeight - kStandardIconSize);
    };
    // Stable, so entries equal in distance and depth keep the group's order.
    std::stable_sort(entries.begin(), entries.end(), [&](const IconGroupEntry& a, const IconGroupEntry& b) {
        return distance(a) != distance(b) ? distance(a) < distance(b) : a.m_nBitCount > b.m_nBitCount;
    });
    for (const IconGroupEntry& entry : entries) {
        if (std::unique_ptr<Icon> icon = DecodeIconImage(imageOf(entry.m_nImageId))) {
            return icon;
        }
    }
    return nullptr;
}

}  // namespace plat
