// Turning a DrawText string into lines: code page 1252 decoding, the '&'
// mnemonic prefix, line breaks, word wrapping and the placement of each line
// in the formatting rectangle.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/internal/font_face.h"

namespace plat {

struct LaidChar {
    char32_t character = 0;
    bool underlined = false;  // the mnemonic letter after an '&'
};

struct TextLine {
    std::vector<LaidChar> chars;
    int x = 0;      // left of the line's cell
    int y = 0;      // top of the line's cell
    int width = 0;  // sum of the advances
    std::vector<int> advances;  // when not empty, each character's advance instead of its glyph's
};

inline TextLine MakeLine(std::vector<LaidChar> chars)
{
    TextLine line;
    line.chars = std::move(chars);
    return line;
}

struct TextBlock {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    int width = 0;   // of the widest line
    int top = 0;     // of the first line
    int Height() const { return int(lines.size()) * lineHeight; }
};

// The decoded characters with the prefixes resolved: "&&" is one literal
// '&', a single '&' is dropped and underlines the character after it.
std::vector<LaidChar> DecodeText(std::string_view text, bool prefixes);

// Lays the text out in rect as DrawText does with the given format: lines
// split at "\r\n", '\n' and '\r' unless DT_SINGLELINE, wrapped at spaces to
// the rectangle's width with DT_WORDBREAK, aligned by DT_CENTER / DT_RIGHT
// and, for a single line, DT_VCENTER / DT_BOTTOM; DT_EXPANDTABS sets tab
// stops every eight average characters. Empty text has no lines.
TextBlock LayOutText(FontFace& face, std::string_view text, UINT format, const RECT& rect);

}  // namespace plat
