// Code page 1252, the program's 8-bit character set, and its conversions to
// and from Unicode and UTF-8 (fonts, typed text, resource scripts).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Every byte decodes: 0x80-0x9F carry the code page's typographic characters
// (euro sign, curly quotes, oe ligature ...), its five unassigned bytes map to
// the C1 control of the same value, and the rest equals Latin-1.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of a character, or nothing for a character the code page lacks
// (the C1 controls included).
std::optional<unsigned char> Cp1252FromUnicode(char32_t c);

// Decodes the UTF-8 sequence at text[pos] and moves pos past it; nothing (pos
// unchanged) for a malformed, overlong or surrogate sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// The same text in UTF-8, for libraries that take names in it.
std::string Cp1252ToUtf8(std::string_view text);

// Text typed in UTF-8: characters the code page lacks become '?', malformed
// bytes are dropped.
std::string Cp1252FromUtf8(std::string_view utf8);

// The capital or small letter of a byte; other bytes stay as they are.
unsigned char Cp1252Upper(unsigned char c);
unsigned char Cp1252Lower(unsigned char c);

}  // namespace plat
