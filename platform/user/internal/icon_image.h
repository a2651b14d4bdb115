// Decoding of one icon image: an info header giving twice the icon's height,
// the palette, the colour rows, then the 1-bit mask rows, both bottom-up.
#pragma once

#include <memory>
#include <span>

#include "platform/base/types.h"
#include "platform/user/icon.h"

namespace plat {

// The icon, or null when the image is malformed or of a depth not taken.
std::unique_ptr<Icon> DecodeIconImage(std::span<const BYTE> image);

}  // namespace plat
