// LoadIcon: the best image of an icon group, decoded once and then shared,
// as resource icons are.
#include <memory>

#include "platform/user/icon.h"
#include "platform/user/internal/icon_group.h"
#include "platform/user/internal/resource_data.h"
#include "platform/user/resources.h"
#include "platform/user/user_state.h"

HICON LoadIcon(HINSTANCE, LPCSTR name)
{
    // The key is the address of the resource entry, so names that lead to the same entry share one
    // handle.
    auto& icons = plat::User().icons;
    const plat::ResourceEntry* group = plat::FindResourceEntry(name, RT_GROUP_ICON);
    if (group == nullptr) {
        return nullptr;
    }
    if (const auto found = icons.find(group); found != icons.end()) {
        return found->second;
    }
    std::unique_ptr<plat::Icon> icon = plat::DecodeBestImage({group->m_pData, group->m_nSize}, [](WORD imageId) {
        return plat::ResourceBytes(MAKEINTRESOURCE(imageId), RT_ICON);
    });
    // A failure is not remembered, so the next call for this group tries to decode it again.
    if (!icon) {
        return nullptr;
    }
    // The icon itself moves into the handle table; the map keeps just the handle.
    const HICON handle = static_cast<HICON>(plat::RegisterHandle(std::move(icon), true));
    icons.emplace(group, handle);
    return handle;
}
