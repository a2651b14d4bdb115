// Reading one string out of a string-table block (see kStringsPerBlock).
#pragma once

#include <optional>
#include <span>

#include "platform/base/types.h"

namespace plat {

// The bytes of string index (0 to 15) of the block, empty when the string is
// absent; nothing when the block ends before the string does.
std::optional<std::span<const BYTE>> StringOfBlock(std::span<const BYTE> block, UINT index);

}  // namespace plat
