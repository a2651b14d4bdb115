/*
 * Decodes UTF-8 one sequence at a time and maps each code point to a single byte, dropping
 * malformed input on the way.
 */
#include "platform/user/cp1252.h"

#include <array>
#include <cstdint>

namespace plat {

namespace {

// The code points of bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ByteOf(char32_t code)
{
    // These ranges keep their value. Code 0 also returns here, so it never matches the table's
    // empty slots.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code)
            return char(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > utf8.size()) {
            ++i;
            continue;
        }
        // The shifted mask strips the length bits: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // After a bad continuation byte only the lead is skipped, so a valid character starting
        // right behind it is still read.
        i += valid ? std::size_t(length) : 1;
        if (valid)
            out.push_back(ByteOf(code));
    }
    return out;
}

}  // namespace plat
