/*
 * Converts one code point at a time; the first that fails sets problem and discards the text
 * converted so far.
 */
#include "tools/rc/codepage.h"

#include <cstdio>

#include "platform/base/cp1252.h"

namespace rc {

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& problem)
{
    std::string result;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Nothing else in the loop changes pos, so it relies on this call to move forward.
        const std::optional<char32_t> c = plat::DecodeUtf8(utf8, pos);
        if (!c) {
            problem = "text is not valid UTF-8";
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = plat::Cp1252FromUnicode(*c);
        if (!byte) {
            // Room enough: the highest code point, U+10FFFF, takes 8 characters and a NUL.
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(*c));
            problem = std::string("character ") + code + " cannot be written in code page 1252";
            return std::nullopt;
        }
        result += static_cast<char>(*byte);
    }
    return result;
}

}  // namespace rc
