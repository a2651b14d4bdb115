// Strings gathered from STRINGTABLE statements, stored as blocks of sixteen
// (see plat::kStringsPerBlock).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "tools/rc/resource_set.h"

namespace rc {

class StringTable {
public:
    void Add(std::uint16_t id, std::uint16_t language, std::string text, const SourcePos& pos);
    void AddBlocksTo(ResourceSet& resources) const;

private:
    struct Entry {
        std::string m_strText;
        SourcePos m_pos;
    };
    std::map<std::pair<std::uint16_t, std::uint16_t>, Entry> m_strings;  // by language, then id
};

}  // namespace rc
