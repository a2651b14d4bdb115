/*
 * Sorts strings by language, then id, so that a single pass can cut them into blocks, each added
 * as one string resource.
 */
#include "tools/rc/string_table.h"

#include <array>

#include "platform/user/resource_table.h"
#include "tools/rc/byte_writer.h"

namespace rc {

void StringTable::Add(std::uint16_t id, std::uint16_t language, std::string text, const SourcePos& pos)
{
    // The block stores each length in a 16-bit word.
    if (text.size() > 0xFFFF) {
        throw CompileError(pos, "string " + std::to_string(id) + " is too long");
    }
    if (!m_strings.emplace(std::pair(language, id), Entry{std::move(text), pos}).second) {
        throw CompileError(pos, "string " + std::to_string(id) + " is defined twice");
    }
}

void StringTable::AddBlocksTo(ResourceSet& resources) const
{
    auto next = m_strings.begin();
    while (next != m_strings.end()) {
        const std::uint16_t nLanguage = next->first.first;
        const std::uint16_t nBlock = std::uint16_t(next->first.second / plat::kStringsPerBlock);
        const SourcePos pos = next->second.m_pos;
        std::array<std::string, plat::kStringsPerBlock> texts;
        // Stops at the first string of another language or block; ids without a string leave their
        // slot empty, written below as a zero length.
        for (; next != m_strings.end() && next->first.first == nLanguage &&
               next->first.second / plat::kStringsPerBlock == nBlock;
             ++next) {
            texts[next->first.second % plat::kStringsPerBlock] = next->second.m_strText;
        }
        ByteWriter block;
        for (const std::string& text : texts) {
            block.Word(std::uint16_t(text.size()));
            block.Bytes(text);
        }
        // Block names start at 1: with sixteen strings per block, id 35 is slot 3 of nBlock 2,
        // named 3.
        resources.Add({Ordinal(kTypeString), Ordinal(std::uint16_t(nBlock + 1)), nLanguage, block.Take()}, pos);
    }
}

}  // namespace rc
