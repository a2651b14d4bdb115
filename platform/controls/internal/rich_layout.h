// A rich edit document laid out at a width: paragraphs wrapped into lines
// at spaces (inside a word too long for a line, between characters), each
// line aligned and made of pieces of one font and colour on a shared
// baseline. Coordinates are pixels from the top left of the text area;
// positions are those of the document's text (rich_text.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rtf_reader.h"

namespace plat::rich {

// Tab stops every half inch.
inline constexpr int kTabStop = 48;

struct Piece {
    std::size_t start = 0;
    std::size_t end = 0;
    RichFonts::FontId font = 0;
    COLORREF color = 0;
    bool drawn = true;  // false for a tab or a line break, which show nothing
};

struct Line {
    std::size_t start = 0;
    std::size_t end = 0;       // after its last character, trailing spaces and line break included
    std::size_t caretEnd = 0;  // the last place on the line a caret can stand
    long long top = 0;
    int ascent = 0;
    int descent = 0;
    bool endsParagraph = false;
    RichFonts::FontId endFont = 0;  // of the last character, or the one an empty line takes its height from
    std::vector<int> edges;         // the left of each character, then the right of the last
    std::vector<Piece> pieces;

    int Height() const { return ascent + descent; }
    long long Bottom() const { return top + Height(); }
    int X(std::size_t position) const { return edges[position - start]; }
    // The right of the last character that shows: trailing spaces hang past it.
    int InkRight(const std::string& text) const;
};

struct RichLayout {
    std::string text;
    std::vector<Line> lines;  // at least one
    long long height = 0;     // of the whole document, spacing included
    int width = 0;

    // The line that shows the position: at a wrap, the line that begins there.
    std::size_t LineOf(std::size_t position) const;
    // The line at the height: the first or the last one beyond the text.
    std::size_t LineAt(long long y) const;
    // The position nearest to the point.
    std::size_t PositionAt(int x, long long y) const;
};

RichLayout LayOut(const rtf::Document& document, RichFonts& fonts, int width);

}  // namespace plat::rich
