// Reads the RTF that word processors write into paragraphs of formatted runs
// of code page 1252 text, for the rich edit control to lay out and draw.
// Any byte string is accepted: malformed input gives some document, never a
// crash, a hang or a read past the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace plat::rtf {

enum class Alignment { Left, Center, Right, Justify };

// Sizes in half-points, colours resolved from the colour table (the
// automatic colour is black), faces from the font table (empty if unknown).
struct CharFormat {
    std::string face;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF color = RGB(0, 0, 0);

    bool operator==(const CharFormat&) const = default;
};

// Consecutive characters of one format. Inside text, '\t' is a tab and
// '\n' a line break within the paragraph.
struct Run {
    std::string text;
    CharFormat format;
};

// Indents and spacing in twips; the first-line indent is relative to the
// left one and may be negative (a hanging indent).
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> runs;

    // The runs' text joined, for callers that need no formatting.
    std::string Text() const;
};

struct Document {
    std::vector<Paragraph> paragraphs;
};

// The document in the bytes, which end at the first NUL byte if any.
Document ReadRtf(std::string_view bytes);

}  // namespace plat::rtf
