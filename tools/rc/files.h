// Reading the files a script names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rc {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace rc
