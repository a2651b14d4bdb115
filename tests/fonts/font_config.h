// What the suites under a font configuration of their own share.
#pragma once

#include <filesystem>

namespace fonts_test {

// Where fonts-dejavu-core puts the DejaVu faces.
inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

inline bool HasDejaVu() { return std::filesystem::exists(std::filesystem::path(kDejaVuFolder) / "DejaVuSans.ttf"); }

}  // namespace fonts_test
