// Conversion of script texts from UTF-8 to code page 1252, the program's
// 8-bit character set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rc {

// The text in code page 1252, or nothing with a description of the first
// character that is not valid UTF-8 or has no place in code page 1252.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& problem);

}  // namespace rc
