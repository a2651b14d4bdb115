// Text typed on the display (UTF-8) in the program's code page, 1252.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Characters that code page 1252 lacks become '?'; malformed bytes are dropped.
std::string Cp1252FromUtf8(std::string_view utf8);

}  // namespace plat
