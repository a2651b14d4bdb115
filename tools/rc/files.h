// Reading the files a script names. The compiler reads through a
// FileReader, so that a caller can hand it files from memory.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rc {

// The whole file at that path, or nothing when there is none to read.
using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace rc
