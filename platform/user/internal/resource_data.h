// Lookups in the compiled resource table shared by the resource calls.
#pragma once

#include <span>

#include "platform/base/types.h"
#include "platform/user/resource_table.h"

namespace plat {

// The first entry of that type and name in any language, or null.
const ResourceEntry* FindResourceEntry(LPCSTR name, LPCSTR type);

// The data of that resource; empty when there is none.
std::span<const BYTE> ResourceBytes(LPCSTR name, LPCSTR type);

}  // namespace plat
