/*
 * Finds a string in a block by stepping over those before it, since each length tells where the
 * next string starts.
 */
#include "platform/user/internal/string_block.h"

#include "platform/user/byte_reader.h"

namespace plat {

std::optional<std::span<const BYTE>> StringOfBlock(std::span<const BYTE> block, UINT index)
{
    ByteReader reader(block);
    for (UINT n = 0; n < index; ++n) {
        reader.Bytes(reader.Word());
    }
    const std::span<const BYTE> text = reader.Bytes(reader.Word());
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace plat
