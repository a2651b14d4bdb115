/*
 * Breaks a document's paragraphs into lines of positioned pieces, and finds lines and text
 * positions from points. LayOut runs one ParagraphLayout per paragraph, each going on from the y
 * and the text position where the one before ended. For each line, Fill chooses the characters,
 * Finish groups them into pieces and measures the height, and Align shifts the edges. Positions
 * count the characters of layout.text, paragraph ends included, so the counting here must agree
 * with PlainText.
 */
#include "platform/controls/internal/rich_layout.h"

#include <algorithm>

#include "platform/base/muldiv.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/gdi/screen_dpi.h"

namespace plat::rich {

namespace {

constexpr int kTwipsPerInch = 1440;
// Indents and spacing beyond this lie off any screen.
constexpr int kLargestPixels = 1 << 20;

int Pixels(long long twips)
{
    // The sum of two indents can exceed an int, so it is clamped before the narrowing.
    const long long clamped = std::clamp<long long>(twips, -(1LL << 30), 1LL << 30);
    return std::clamp(MulDiv(int(clamped), kScreenDpi, kTwipsPerInch), -kLargestPixels, kLargestPixels);
}

// An x already on a stop goes to the next one, so a tab has some width: with stops 48 apart, 48
// and 50 both give 96.
int NextTabStop(int x) { return (x / kTabStop + 1) * kTabStop; }

bool IsBreak(char c) { return c == '\n'; }

// The end of the characters from begin to end that show: trailing spaces
// and a line break hang past it.
std::size_t InkedEnd(const std::string& text, std::size_t begin, std::size_t end)
{
    while (end > begin && (text[end - 1] == ' ' || IsBreak(text[end - 1])))
        --end;
    return end;
}

// A paragraph's characters with the font and colour of each.
struct Characters {
    // The three run parallel: one index means the same character in each.
    std::string text;
    std::vector<RichFonts::FontId> fonts;
    std::vector<COLORREF> colors;
};

Characters Flatten(const rtf::Paragraph& paragraph, RichFonts& fonts)
{
    Characters chars;
    for (const rtf::Run& run : paragraph.runs) {
        const RichFonts::FontId font = fonts.Find(run.format);
        chars.text += run.text;
        chars.fonts.insert(chars.fonts.end(), run.text.size(), font);
        chars.colors.insert(chars.colors.end(), run.text.size(), run.format.color);
    }
    return chars;
}

class ParagraphLayout {
public:
    // The indents are clamped into the width, so that a line starts inside it whatever the
    // document says. An empty paragraph has no character to take a font from and uses the one
    // handed on from the paragraph before.
    ParagraphLayout(RichFonts& fonts, const rtf::Paragraph& paragraph, int width, RichFonts::FontId markFont)
        : m_fonts(fonts),
          m_chars(Flatten(paragraph, fonts)),
          m_format(paragraph.format),
          m_markFont(m_chars.fonts.empty() ? markFont : m_chars.fonts.back()),
          m_left(std::clamp(Pixels(paragraph.format.leftIndent), 0, width - 1)),
          m_firstLeft(
              std::clamp(Pixels(static_cast<long long>(paragraph.format.leftIndent) + paragraph.format.firstIndent), 0,
                         width - 1)),
          m_right(std::clamp(width - Pixels(paragraph.format.rightIndent), 0, width))
    {
    }

    RichFonts::FontId MarkFont() const { return m_markFont; }

    // Appends the paragraph's lines, its first character at the text position start.
    void AddLines(std::vector<Line>& lines, std::size_t start, long long& y)
    {
        y += std::max(0, Pixels(m_format.spaceBefore));
        const std::size_t count = m_chars.text.size();
        std::size_t i = 0;
        bool more = true;
        for (bool first = true; more; first = false) {
            Line line;
            const bool hardBreak = Fill(line, i, first ? m_firstLeft : m_left);
            // edges holds the left side of each character and the right side of the last, one more
            // than there are characters.
            const std::size_t end = i + line.edges.size() - 1;
            // A line break at the very end of the text still opens one more, empty line; an empty
            // paragraph gets a single line.
            more = end < count || hardBreak;
            // Finish counts the pieces' positions from line.start, so this comes before it.
            line.start = start + i;
            line.end = start + end;
            // The position after a break or a hanging space is also the start of the next line, so
            // the caret stops one short of it here. A word split in the middle has no such
            // character, and its line keeps the full end.
            const bool hangingSpace = end < count && !hardBreak && m_chars.text[end - 1] == ' ';
            line.caretEnd = (hardBreak || hangingSpace) ? line.end - 1 : line.end;
            line.endsParagraph = !more;
            Finish(line, i, end);
            line.top = y;
            y += line.Height();
            lines.push_back(std::move(line));
            i = end;
        }
        y += std::max(0, Pixels(m_format.spaceAfter));
    }

private:
    // Puts the characters from i on as they fit between left and the right
    // limit, the line's edges growing with them; true when a line break ends it.
    bool Fill(Line& line, std::size_t i, int left) const
    {
        // At least one pixel is left even where the indents cross.
        const int limit = std::max(left + 1, m_right);
        const std::string& text = m_chars.text;
        std::vector<int>& edges = line.edges;
        edges.assign(1, left);
        std::size_t lastBreak = 0;  // after the last space or tab, where the line may end
        int x = left;
        for (std::size_t j = i; j < text.size(); ++j) {
            const char c = text[j];
            if (IsBreak(c)) {
                // The break is a character of no width, which keeps edges and positions in step.
                edges.push_back(x);
                return true;
            }
            const int width = c == '\t' ? NextTabStop(x) - x : m_fonts.Width(m_chars.fonts[j], c);
            // Spaces do not wrap but hang past the limit. The first character of a line is taken
            // however wide it is; otherwise AddLines would never advance.
            if (c != ' ' && x + width > limit && j > i) {
                // Back to the last space or tab: if "ab cdef" overflows at the e, lastBreak is 3
                // and four edges stay, those of "ab" and its space. Without such a place the word
                // is split right here.
                if (lastBreak > i)
                    edges.resize(lastBreak - i + 1);
                return false;
            }
            x += width;
            edges.push_back(x);
            if (c == ' ' || c == '\t')
                lastBreak = j + 1;
        }
        return false;
    }

    // The pieces, the height and the alignment of the characters from i to end.
    void Finish(Line& line, std::size_t i, std::size_t end) const
    {
        const std::string& text = m_chars.text;
        for (std::size_t j = i; j < end; ++j) {
            const bool drawn = text[j] != '\t' && !IsBreak(text[j]);
            // A tab or a break gets a piece of its own, never joined, and neighbouring characters
            // share one only if font and colour agree.
            const bool joins = !line.pieces.empty() && drawn && line.pieces.back().drawn &&
                               line.pieces.back().font == m_chars.fonts[j] &&
                               line.pieces.back().color == m_chars.colors[j];
            if (joins) {
                ++line.pieces.back().end;
                continue;
            }
            line.pieces.push_back(
                {line.start + j - i, line.start + j - i + 1, m_chars.fonts[j], m_chars.colors[j], drawn});
        }
        // An empty line after a break takes the font of the character before it, so it still has a
        // height and the caret a size.
        line.endFont = line.pieces.empty() ? (i > 0 ? m_chars.fonts[i - 1] : m_markFont) : line.pieces.back().font;
        if (line.pieces.empty()) {
            line.ascent = m_fonts.Ascent(line.endFont);
            line.descent = m_fonts.Descent(line.endFont);
        }
        // Ascent and descent are maximized apart, since the highest and the deepest font need not
        // be the same.
        for (const Piece& piece : line.pieces) {
            line.ascent = std::max(line.ascent, m_fonts.Ascent(piece.font));
            line.descent = std::max(line.descent, m_fonts.Descent(piece.font));
        }
        Align(line, i, end);
    }

    void Align(Line& line, std::size_t i, std::size_t end) const
    {
        // Hanging spaces do not count. With the limit at 200 and the ink ending at 150, centring
        // shifts by 25 and right alignment by 50.
        const int ink = line.edges[InkedEnd(m_chars.text, i, end) - i];
        const int limit = std::max(line.edges.front() + 1, m_right);
        int shift = 0;
        if (m_format.alignment == rtf::Alignment::Center)
            shift = std::max(0, (limit - ink) / 2);
        else if (m_format.alignment == rtf::Alignment::Right)
            shift = std::max(0, limit - ink);
        for (int& edge : line.edges)
            edge += shift;
    }

    RichFonts& m_fonts;
    // Declared before m_markFont, whose initializer reads it.
    Characters m_chars;
    rtf::ParagraphFormat m_format;
    RichFonts::FontId m_markFont;
    int m_left;
    int m_firstLeft;
    int m_right;
};

}  // namespace

int Line::InkRight(const std::string& text) const { return X(InkedEnd(text, start, end)); }

std::size_t RichLayout::LineOf(std::size_t position) const
{
    // The last line starting at or before the position; where a line wraps, the shared position
    // belongs to the later line.
    const auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                        [](std::size_t p, const Line& line) { return p < line.start; });
    return after == lines.begin() ? 0 : std::size_t(after - lines.begin()) - 1;
}

std::size_t RichLayout::LineAt(long long y) const
{
    // The first line whose bottom lies below y. Space between paragraphs thus goes to the line
    // under it, and a y past the end to the last line. There must be at least one line, which
    // LayOut provides.
    const auto below = std::upper_bound(lines.begin(), lines.end(), y,
                                        [](long long at, const Line& line) { return at < line.Bottom(); });
    return below == lines.end() ? lines.size() - 1 : std::size_t(below - lines.begin());
}

std::size_t RichLayout::PositionAt(int x, long long y) const
{
    const Line& line = lines[LineAt(y)];
    // Each character divides at its middle: for one from 10 to 20, x 14 gives the position before
    // it and 15 the one after.
    for (std::size_t p = line.start; p < line.caretEnd; ++p)
        if (x < (line.X(p) + line.X(p + 1)) / 2)
            return p;
    return line.caretEnd;
}

RichLayout LayOut(const rtf::Document& document, RichFonts& fonts, int width)
{
    RichLayout layout;
    // ParagraphLayout clamps to the range 0 to width - 1, which must not be empty.
    layout.width = std::max(width, 1);
    layout.text = PlainText(document);
    RichFonts::FontId markFont = fonts.Find({});
    std::size_t start = 0;
    long long y = 0;
    for (const rtf::Paragraph& paragraph : document.paragraphs) {
        ParagraphLayout laid(fonts, paragraph, layout.width, markFont);
        laid.AddLines(layout.lines, start, y);
        markFont = laid.MarkFont();
        start = layout.lines.back().end + kParagraphEnd.size();
    }
    // A document without paragraphs still gets one empty line, for the caret and for the lookups
    // by point.
    if (layout.lines.empty())
        ParagraphLayout(fonts, {}, layout.width, markFont).AddLines(layout.lines, 0, y);
    layout.height = y;
    return layout;
}

}  // namespace plat::rich
