// LoadIcon: the image of an icon group nearest to the standard 32 x 32 size,
// decoded once and then shared, as resource icons are.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/user/byte_reader.h"
#include "platform/user/icon.h"
#include "platform/user/internal/icon_image.h"
#include "platform/user/internal/resource_data.h"
#include "platform/user/resources.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

constexpr int kStandardIconSize = 32;

struct GroupEntry {
    int m_nWidth;
    int m_nHeight;
    int m_nBitCount;
    WORD m_nImageId;
};

// A stored size of 0 means 256.
int IconDimension(BYTE stored) { return stored == 0 ? 256 : stored; }

std::vector<GroupEntry> ReadGroup(std::span<const BYTE> data)
{
    ByteReader reader(data);
    reader.Word();  // reserved
    const WORD nType = reader.Word();
    const WORD nCount = reader.Word();
    std::vector<GroupEntry> entries;
    if (!reader.Ok() || nType != 1) {
        return entries;
    }
    for (WORD n = 0; n < nCount; ++n) {
        GroupEntry entry{};
        entry.m_nWidth = IconDimension(reader.Byte());
        entry.m_nHeight = IconDimension(reader.Byte());
        reader.Bytes(4);  // colour count, reserved, planes
        entry.m_nBitCount = reader.Word();
        reader.Dword();  // image size: the image resource knows its own
        entry.m_nImageId = reader.Word();
        if (!reader.Ok()) {
            break;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::unique_ptr<Icon> DecodeBestImage(std::span<const BYTE> group)
{
    std::vector<GroupEntry> entries = ReadGroup(group);
    const auto distance = [](const GroupEntry& entry) {
        return std::abs(entry.m_nWidth - kStandardIconSize) + std::abs(entry.m_nHeight - kStandardIconSize);
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const GroupEntry& a, const GroupEntry& b) {
        return distance(a) != distance(b) ? distance(a) < distance(b) : a.m_nBitCount > b.m_nBitCount;
    });
    for (const GroupEntry& entry : entries) {
        if (std::unique_ptr<Icon> icon = DecodeIconImage(ResourceBytes(MAKEINTRESOURCE(entry.m_nImageId), RT_ICON))) {
            return icon;
        }
    }
    return nullptr;
}

}  // namespace

}  // namespace plat

HICON LoadIcon(HINSTANCE, LPCSTR name)
{
    auto& icons = plat::User().icons;
    const plat::ResourceEntry* group = plat::FindResourceEntry(name, RT_GROUP_ICON);
    if (group == nullptr) {
        return nullptr;
    }
    if (const auto found = icons.find(group); found != icons.end()) {
        return found->second;
    }
    std::unique_ptr<plat::Icon> icon = plat::DecodeBestImage({group->m_pData, group->m_nSize});
    if (!icon) {
        return nullptr;
    }
    const HICON handle = static_cast<HICON>(plat::RegisterHandle(std::move(icon), true));
    icons.emplace(group, handle);
    return handle;
}
