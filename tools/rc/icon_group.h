// An icon file becomes one icon-image resource per image, numbered from a
// counter shared by all icons, and a group resource that lists them.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/rc/resource_set.h"

namespace rc {

class IconNumbering {
public:
    std::uint16_t Next() { return m_nNext++; }

private:
    std::uint16_t m_nNext = 1;
};

// Throws a CompileError at pos when the bytes are not an icon file.
void AddIcon(ResourceSet& resources, const ResourceName& name, std::uint16_t language, std::string_view file,
             IconNumbering& numbering, const SourcePos& pos);

}  // namespace rc
