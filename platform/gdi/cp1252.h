// Code page 1252, the program's 8-bit text encoding, decoded to Unicode for
// the font rasteriser.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Every byte decodes: 0x80-0x9F carry the code page's typographic characters
// (euro sign, curly quotes, oe ligature ...), its five unassigned bytes map to
// the C1 control of the same value, and the rest equals Latin-1.
char32_t Cp1252ToUnicode(unsigned char byte);

// The same text in UTF-8, for libraries that take names in it.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace plat
