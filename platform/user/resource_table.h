// The table of resources compiled into the executable. The resource compiler
// generates its definition from resources/tourbelin.rc; the resource calls
// search it.
#pragma once

#include <span>

#include "platform/base/types.h"

namespace plat {

// A resource type or name: a string when m_pszName is set, else an ordinal.
struct ResourceId {
    const char* m_pszName;
    WORD m_nOrdinal;
};

struct ResourceEntry {
    ResourceId m_type;
    ResourceId m_name;
    WORD m_nLanguage;
    const BYTE* m_pData;
    DWORD m_nSize;
};

std::span<const ResourceEntry> ResourceTable();

// String tables come in blocks of sixteen strings: block (id / 16) + 1 holds
// ids 16 * (block - 1) to 16 * block - 1, each as a 16-bit length followed by
// that many code page 1252 bytes.
inline constexpr UINT kStringsPerBlock = 16;

}  // namespace plat
