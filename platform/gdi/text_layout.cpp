/*
 * Turns code page 1252 bytes into positioned lines. DecodeText makes characters and marks the
 * underlined ones; LayOutText then splits them at line breaks, wraps them if asked, and gives each
 * line its width and place in the rectangle. Widths have to be known before a line can be centred
 * or set to the right, so they are worked out first. The result is in the coordinates of the
 * rectangle passed in, and nothing is drawn here.
 */
#include "platform/gdi/internal/text_layout.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/base/cp1252.h"
#include "platform/gdi/text.h"

namespace plat {

namespace {

// Positions are worked out in 64 bits and kept within a range that no
// surface reaches, so extreme rectangles cannot overflow.
int Place(std::int64_t value)
{
    constexpr std::int64_t kLimit = 1 << 30;
    return int(std::clamp(value, -kLimit, kLimit));
}

bool IsBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// CR LF counts as one break, a lone CR or LF as one each. There is always at least one line, and a
// break at the end adds an empty one: "a\r\n" gives "a" and "".
std::vector<std::vector<LaidChar>> SplitLines(const std::vector<LaidChar>& chars)
{
    std::vector<std::vector<LaidChar>> lines(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!IsBreak(chars[i].character)) {
            lines.back().push_back(chars[i]);
            continue;
        }
        if (chars[i].character == U'\r' && i + 1 < chars.size() && chars[i + 1].character == U'\n') {
            ++i;
        }
        lines.emplace_back();
    }
    return lines;
}

int Width(FontFace& face, const std::vector<LaidChar>& chars, std::size_t begin, std::size_t end)
{
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += face.Advance(chars[i].character);
    }
    return width;
}

// Greedy wrapping at spaces; the spaces at a break belong to neither line.
// A word wider than the whole line stays whole, to be clipped.
void Wrap(FontFace& face, const std::vector<LaidChar>& chars, int maxWidth, std::vector<TextLine>& out)
{
    std::size_t start = 0;
    const auto isSpace = [&](std::size_t i) { return chars[i].character == U' '; };
    while (true) {
        std::size_t end = start;   // end of the words that fit so far
        std::size_t scan = start;
        while (scan < chars.size()) {
            std::size_t wordEnd = scan;
            while (wordEnd < chars.size() && isSpace(wordEnd)) {
                ++wordEnd;
            }
            while (wordEnd < chars.size() && !isSpace(wordEnd)) {
                ++wordEnd;
            }
            // The first word is taken without measuring, because a line that took nothing would
            // never move start forward. At 10 pixels a character and a maxWidth of 50, "aa bb cc"
            // takes "aa bb" (exactly 50) and leaves "cc" for the next line.
            if (end > start && Width(face, chars, start, wordEnd) > maxWidth) {
                break;
            }
            end = scan = wordEnd;
        }
        // Without characters this still adds one empty line, so a blank line in the text keeps its
        // height.
        out.push_back(MakeLine({chars.begin() + std::ptrdiff_t(start), chars.begin() + std::ptrdiff_t(end)}));
        start = end;
        while (start < chars.size() && isSpace(start)) {
            ++start;
        }
        if (start >= chars.size()) {
            return;
        }
    }
}

// Tab stops every eight average characters from the line's start.
void ExpandTabs(FontFace& face, TextLine& line)
{
    // At least 1, since the stop is used as a divisor below.
    const int stop = std::max(1, 8 * face.Metrics().aveCharWidth);
    int pen = 0;
    line.advances.clear();
    for (const LaidChar& laid : line.chars) {
        // With a stop of 48, a tab at 50 advances 46, to 96; a tab exactly on a stop advances a
        // full 48.
        const int advance = laid.character == U'\t' ? stop - pen % stop : face.Advance(laid.character);
        line.advances.push_back(advance);
        pen += advance;
    }
}

}  // namespace

// With prefixes on, "&File" gives "File" with the F underlined, "A&&B" gives "A&B", and a single
// '&' at the end disappears. A prefix before a line break is used up without underlining anything.
std::vector<LaidChar> DecodeText(std::string_view text, bool prefixes)
{
    std::vector<LaidChar> chars;
    chars.reserve(text.size());
    bool underlineNext = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (prefixes && byte == '&' && !underlineNext) {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                chars.push_back({U'&', false});
                ++i;
            } else {
                underlineNext = true;
            }
            continue;
        }
        chars.push_back({Cp1252ToUnicode(byte), underlineNext && !IsBreak(byte)});
        underlineNext = false;
    }
    return chars;
}

TextBlock LayOutText(FontFace& face, std::string_view text, UINT format, const RECT& rect)
{
    TextBlock block;
    block.lineHeight = face.Metrics().Height();
    if (text.empty()) {
        block.top = rect.top;
        return block;
    }
    const std::vector<LaidChar> chars = DecodeText(text, (format & DT_NOPREFIX) == 0);
    // A single line is neither split nor wrapped: DT_WORDBREAK has no effect on it, and its line
    // breaks stay in as characters.
    const bool single = (format & DT_SINGLELINE) != 0;
    if (single) {
        block.lines.push_back(MakeLine(chars));
    } else {
        for (const auto& line : SplitLines(chars)) {
            if (format & DT_WORDBREAK) {
                Wrap(face, line, Place(std::int64_t(rect.right) - rect.left), block.lines);
            } else {
                block.lines.push_back(MakeLine(line));
            }
        }
    }

    block.top = rect.top;
    // Vertical placement applies to single lines only, and DT_VCENTER wins over DT_BOTTOM. From 0
    // to 100 with a line height of 20, centring gives 40 and bottom gives 80.
    if (single && (format & DT_VCENTER)) {
        block.top = Place((std::int64_t(rect.top) + rect.bottom - block.lineHeight) / 2);
    } else if (single && (format & DT_BOTTOM)) {
        block.top = Place(std::int64_t(rect.bottom) - block.lineHeight);
    }
    int y = block.top;
    for (TextLine& line : block.lines) {
        // The expanded advances stay with the line, so that drawing puts the characters where they
        // were measured.
        if (format & DT_EXPANDTABS) {
            ExpandTabs(face, line);
            line.width = std::accumulate(line.advances.begin(), line.advances.end(), 0);
        } else {
            line.width = Width(face, line.chars, 0, line.chars.size());
        }
        block.width = std::max(block.width, line.width);
        // DT_CENTER wins over DT_RIGHT. A line wider than the rectangle sticks out equally on both
        // sides: 140 in 0 to 100 starts at -20.
        if (format & DT_CENTER) {
            line.x = Place((std::int64_t(rect.left) + rect.right - line.width) / 2);
        } else if (format & DT_RIGHT) {
            line.x = Place(std::int64_t(rect.right) - line.width);
        } else {
            line.x = rect.left;
        }
        line.y = y;
        y += block.lineHeight;
    }
    return block;
}

}  // namespace plat
