/*
 * Converts single bytes and whole strings between code page 1252, Unicode and UTF-8, and changes
 * the case of code page bytes. The string functions loop over the single-character ones, going
 * through a Unicode value each time. One table serves both directions for 0x80-0x9F: it is indexed
 * when decoding and searched when encoding. No state is kept between calls.
 */
#include "platform/base/cp1252.h"

#include <array>
#include <utility>

namespace plat {

namespace {

// Bytes 0x80-0x9F; 0 marks the five bytes the code page leaves unassigned.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are enough because the values passed in come from one code page byte and stay below
// 0x10000. The euro sign 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Unassigned bytes fall through to the plain return, so 0x81 gives U+0081. Cp1252FromUnicode
    // refuses that value, so these five do not survive a round trip.
    if (byte >= 0x80 && byte <= 0x9F && kHighBlock[byte - 0x80] != 0) {
        return kHighBlock[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> Cp1252FromUnicode(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t n = 0; n < kHighBlock.size(); ++n) {
        // The position gives the byte back: 0x2122 is entry 25, hence 0x99.
        if (kHighBlock[n] != 0 && kHighBlock[n] == c) {
            return static_cast<unsigned char>(0x80 + n);
        }
    }
    return std::nullopt;
}

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t nTrail = 0;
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
    // The remaining length includes the lead byte, so a three-byte sequence with two bytes left
    // fails here, before the loop can read past the end.
    if (nTrail >= text.size() - pos) {
        return std::nullopt;
    }
    for (std::size_t n = 1; n <= nTrail; ++n) {
        const auto trail = static_cast<unsigned char>(text[pos + n]);
        if ((trail & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (trail & 0x3F);
    }
    // The smallest value that needs each count of trailing bytes. C0 80 decodes to 0, below 0x80,
    // and is refused.
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[nTrail] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;  // overlong forms and surrogates are not characters
    }
    pos += nTrail + 1;
    return c;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        AppendUtf8(utf8, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

std::string Cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (const std::optional<char32_t> c = DecodeUtf8(utf8, pos)) {
            out += static_cast<char>(Cp1252FromUnicode(*c).value_or('?'));
        } else {
            // A failed decode leaves pos in place, so this step is what ends the loop. Skipping
            // just one byte keeps valid text behind it: C3 41 loses C3 and still yields 'A'.
            ++pos;
        }
    }
    return out;
}

namespace {

// a-z and most of 0xE0-0xFE sit 0x20 above their capitals (0xF7, the
// division sign, and 0xD7, the multiplication sign, are no letters); a few
// letters of the 0x80 block pair up on their own.
constexpr std::pair<unsigned char, unsigned char> kOddPairs[] = {
    {0x8A, 0x9A},  // S caron
    {0x8C, 0x9C},  // OE
    {0x8E, 0x9E},  // Z caron
    {0x9F, 0xFF},  // Y diaeresis
};

}  // namespace

unsigned char Cp1252Upper(unsigned char c)
{
    // 0xFF stays out of the range because subtracting 0x20 would give 0xDF, a different letter;
    // its capital 0x9F comes from the pairs.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    for (const auto& [upper, lower] : kOddPairs)
        if (c == lower)
            return upper;
    return c;
}

unsigned char Cp1252Lower(unsigned char c)
{
    // The range stops at 0xDE, so 0xDF, which has no capital or small partner here, comes back
    // unchanged.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    for (const auto& [upper, lower] : kOddPairs)
        if (c == upper)
            return lower;
    return c;
}

}  // namespace plat
