/*
 * Searches the compiled-in table in order by type and name, and turns the entry found into a
 * handle, a data pointer, a size or a string. FindResource hands out a handle that LoadResource
 * and SizeofResource check against the table's size and map back to the entry; LockResource passes
 * LoadResource's pointer through unchanged. LoadString uses no handle: it gets its block through
 * ResourceBytes and picks the string out with StringOfBlock.
 */
#include "platform/user/resources.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/user/internal/resource_data.h"
#include "platform/user/internal/string_block.h"

namespace plat {

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t n = 0; n < a.size(); ++n) {
        if (AsciiUpper(a[n]) != AsciiUpper(b[n])) {
            return false;
        }
    }
    return true;
}

// "#123" is the string form of ordinal 123.
std::optional<WORD> OrdinalOfString(std::string_view name)
{
    // At most five digits get through, so value peaks at 99999 and cannot overflow before the
    // range check below.
    if (name.size() < 2 || name.size() > 6 || name[0] != '#') {
        return std::nullopt;
    }
    UINT value = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + UINT(c - '0');
    }
    if (value > 0xFFFF) {
        return std::nullopt;
    }
    return WORD(value);
}

bool Matches(const ResourceId& id, LPCSTR wanted)
{
    if (wanted == nullptr) {
        return false;
    }
    // This test must come first: an ordinal is a small number in a pointer's place and must not be
    // read as text.
    if (IS_INTRESOURCE(wanted)) {
        return id.m_pszName == nullptr && id.m_nOrdinal == WORD(reinterpret_cast<UINT_PTR>(wanted));
    }
    // "#6" matches only an entry with ordinal 6, while "#70000" is out of range and is compared as
    // an ordinary name.
    if (const std::optional<WORD> ordinal = OrdinalOfString(wanted)) {
        return id.m_pszName == nullptr && id.m_nOrdinal == *ordinal;
    }
    return id.m_pszName != nullptr && EqualNoCase(id.m_pszName, wanted);
}

// A resource handle is the entry's position in the table plus one, so any
// other value is recognised as foreign.
HRSRC HandleOfEntry(const ResourceEntry* entry)
{
    const std::span<const ResourceEntry> table = ResourceTable();
    // Without the plus one, the first entry's handle would be null, which means not found.
    return reinterpret_cast<HRSRC>(static_cast<UINT_PTR>(entry - table.data()) + 1);
}

const ResourceEntry* EntryOfHandle(HRSRC resource)
{
    const std::span<const ResourceEntry> table = ResourceTable();
    const UINT_PTR nIndex = reinterpret_cast<UINT_PTR>(resource);
    return nIndex >= 1 && nIndex <= table.size() ? &table[nIndex - 1] : nullptr;
}

}  // namespace

const ResourceEntry* FindResourceEntry(LPCSTR name, LPCSTR type)
{
    // The first match wins; the entry's language is not compared.
    for (const ResourceEntry& entry : ResourceTable()) {
        if (Matches(entry.m_type, type) && Matches(entry.m_name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

std::span<const BYTE> ResourceBytes(LPCSTR name, LPCSTR type)
{
    const ResourceEntry* entry = FindResourceEntry(name, type);
    return entry ? std::span<const BYTE>(entry->m_pData, entry->m_nSize) : std::span<const BYTE>();
}

}  // namespace plat

HRSRC FindResource(HMODULE, LPCSTR name, LPCSTR type)
{
    const plat::ResourceEntry* entry = plat::FindResourceEntry(name, type);
    return entry ? plat::HandleOfEntry(entry) : nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    const plat::ResourceEntry* entry = plat::EntryOfHandle(resource);
    // The data is read-only; callers only read through LockResource.
    return entry ? const_cast<BYTE*>(entry->m_pData) : nullptr;
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    const plat::ResourceEntry* entry = plat::EntryOfHandle(resource);
    return entry ? entry->m_nSize : 0;
}

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0) {
        return 0;
    }
    // Terminated before the lookup, so the failing returns below leave an empty string.
    buffer[0] = '\0';
    if (id > 0xFFFF) {
        return 0;
    }
    // Id 35 is in block 35 / 16 + 1 = 3, at index 35 % 16 = 3.
    const std::optional<std::span<const BYTE>> text = plat::StringOfBlock(
        plat::ResourceBytes(MAKEINTRESOURCE(id / plat::kStringsPerBlock + 1), RT_STRING), id % plat::kStringsPerBlock);
    if (!text) {
        return 0;
    }
    // One byte is kept for the NUL: a 10-byte string in a buffer of 4 copies 3 bytes and returns
    // 3.
    const std::size_t nCopied = std::min<std::size_t>(text->size(), std::size_t(bufferSize) - 1);
    std::memcpy(buffer, text->data(), nCopied);
    buffer[nCopied] = '\0';
    return int(nCopied);
}
