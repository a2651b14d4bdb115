/*
 * Loads a file into memory as raw bytes, giving nothing for a directory, a path that does not
 * exist, a failed open or a read error.
 */
#include "tools/rc/files.h"

#include <fstream>
#include <iterator>

namespace rc {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace rc
