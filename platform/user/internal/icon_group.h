// An icon-group resource: the images it lists, and the choice among them of
// the one LoadIcon shows.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/user/icon.h"

namespace plat {

struct IconGroupEntry {
    int m_nWidth;
    int m_nHeight;
    int m_nBitCount;
    WORD m_nImageId;
};

// The entries of the group, as many as the data holds whole; none when the
// header is not that of an icon group.
std::vector<IconGroupEntry> ReadIconGroup(std::span<const BYTE> group);

// The data of the icon-image resource with that number; empty when there is none.
using IconImageSource = std::function<std::span<const BYTE>(WORD imageId)>;

// The image nearest to the standard 32 x 32 size, the deeper one among
// equals; the next one when an image does not decode; null when none does.
std::unique_ptr<Icon> DecodeBestImage(std::span<const BYTE> group, const IconImageSource& imageOf);

}  // namespace plat
