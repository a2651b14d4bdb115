#include "tools/rc/codepage.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace rc {

namespace {

// Code page 1252 bytes 0x80 to 0x9F; 0 marks the five bytes it leaves unassigned.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (std::size_t n = 0; n < kHighControls.size(); ++n) {
        if (kHighControls[n] != 0 && kHighControls[n] == c) {
            return char(0x80 + n);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; nothing if malformed.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    int nTrail = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        nTrail = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        nTrail = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        nTrail = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + std::size_t(nTrail) >= text.size()) {
        return std::nullopt;
    }
    for (int n = 1; n <= nTrail; ++n) {
        const auto trail = static_cast<unsigned char>(text[pos + std::size_t(n)]);
        if ((trail & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (trail & 0x3F);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[std::size_t(nTrail)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;  // overlong forms and surrogates are not characters
    }
    pos += std::size_t(nTrail) + 1;
    return c;
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, std::string& problem)
{
    std::string result;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = DecodeUtf8(utf8, pos);
        if (!c) {
            problem = "text is not valid UTF-8";
            return std::nullopt;
        }
        const std::optional<char> byte = Cp1252Byte(*c);
        if (!byte) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(*c));
            problem = std::string("character ") + code + " cannot be written in code page 1252";
            return std::nullopt;
        }
        result += *byte;
    }
    return result;
}

}  // namespace rc
