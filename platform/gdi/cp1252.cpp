/*
 * Decodes one byte at a time, through a 32-entry table for 0x80-0x9F and unchanged elsewhere, and
 * builds UTF-8 by encoding each decoded character in turn.
 */
#include "platform/gdi/cp1252.h"

#include <array>

namespace plat {

namespace {

// 0x80-0x9F; the unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        const char32_t c = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            // Two bytes: 0xE9 decodes to itself and becomes 0xC3 0xA9.
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            // Three bytes are the most ever needed, the largest table entry being 0x2122: byte
            // 0x80 decodes to 0x20AC and becomes 0xE2 0x82 0xAC.
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace plat
