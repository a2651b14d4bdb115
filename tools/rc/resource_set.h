// What a script compiles to: resources with their type, name, language and bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/rc/diagnostics.h"

namespace rc {

// A type or name: a string (kept in upper case, as lookups ignore case) or an ordinal.
struct ResourceName {
    std::string m_strName;
    std::uint16_t m_nOrdinal = 0;

    bool IsString() const { return !m_strName.empty(); }
    bool operator==(const ResourceName&) const = default;
    std::string Describe() const { return IsString() ? "\"" + m_strName + "\"" : std::to_string(m_nOrdinal); }
};

inline ResourceName Ordinal(std::uint16_t ordinal) { return {{}, ordinal}; }

// Ordinals of the standard resource types.
inline constexpr std::uint16_t kTypeBitmap = 2;
inline constexpr std::uint16_t kTypeIcon = 3;
inline constexpr std::uint16_t kTypeDialog = 5;
inline constexpr std::uint16_t kTypeString = 6;
inline constexpr std::uint16_t kTypeGroupIcon = 14;

struct Resource {
    ResourceName m_type;
    ResourceName m_name;
    std::uint16_t m_nLanguage = 0;
    std::vector<std::uint8_t> m_data;
};

class ResourceSet {
public:
    // Adds the resource; a second one of the same type, name and language is an error at pos.
    void Add(Resource resource, const SourcePos& pos);

    const std::vector<Resource>& Resources() const { return m_resources; }

private:
    std::vector<Resource> m_resources;
};

}  // namespace rc
