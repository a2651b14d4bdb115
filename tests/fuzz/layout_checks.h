// What every layout of a document must be, whatever the document: lines
// that cover its text in order without gaps, one below the other, and none
// wider than the width unless it holds a single character too wide for it.
#pragma once

#include <string>

#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rich_text.h"

namespace fuzz_checks {

// What is wrong with the layout, or an empty string.
inline std::string LayoutFault(const plat::rich::RichLayout& layout, int width)
{
    using plat::rich::kParagraphEnd;
    if (layout.lines.empty())
        return "no line";
    std::size_t expected = 0;
    long long below = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const plat::rich::Line& line = layout.lines[i];
        const std::string where = "line " + std::to_string(i) + ": ";
        if (line.start != expected || line.end < line.start || line.end > layout.text.size())
            return where + "does not continue the text";
        if (line.caretEnd < line.start || line.caretEnd > line.end)
            return where + "caret end outside the line";
        if (line.edges.size() != line.end - line.start + 1)
            return where + "an edge for each character";
        for (std::size_t e = 1; e < line.edges.size(); ++e)
            if (line.edges[e] < line.edges[e - 1])
                return where + "edges go back";
        std::size_t covered = line.start;
        for (const plat::rich::Piece& piece : line.pieces) {
            if (piece.start != covered || piece.end <= piece.start)
                return where + "pieces do not cover the line";
            covered = piece.end;
        }
        if (covered != line.end)
            return where + "pieces do not reach the line's end";
        if (line.Height() <= 0 || line.top < below)
            return where + "not below the line before";
        std::size_t inked = line.end;
        while (inked > line.start && (layout.text[inked - 1] == ' ' || layout.text[inked - 1] == '\n'))
            --inked;
        if (line.InkRight(layout.text) > width && inked - line.start > 1)
            return where + "wider than the width";
        below = line.Bottom();
        expected = line.end + (line.endsParagraph ? kParagraphEnd.size() : 0);
    }
    if (expected != layout.text.size() + kParagraphEnd.size() || !layout.lines.back().endsParagraph)
        return "the lines do not end with the text";
    if (layout.height < below)
        return "the height does not hold the lines";
    return {};
}

}  // namespace fuzz_checks
