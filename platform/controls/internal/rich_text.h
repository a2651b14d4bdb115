// The rich edit's document as text: its characters are the paragraphs' text
// with CR LF after each paragraph but the last, and positions count bytes of
// that text. Also what streaming in makes of plain text, and the replacement
// of a range by another document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/controls/internal/rtf_reader.h"

namespace plat::rich {

inline constexpr std::string_view kParagraphEnd = "\r\n";

std::string PlainText(const rtf::Document& document);

// One paragraph per line of the text, each line ending at CR LF, CR or LF;
// control characters other than the tab are dropped.
rtf::Document PlainDocument(std::string_view text, const rtf::CharFormat& chars, const rtf::ParagraphFormat& paragraph);

// Where a text position falls: the paragraph and the offset in its text. A
// position inside a paragraph end, or past the text, is the paragraph's end.
struct Place {
    std::size_t paragraph = 0;
    std::size_t offset = 0;
};
Place Locate(const rtf::Document& document, std::size_t position);

// The formats that text typed at the position would take: those of the
// character before it (the first character's at a paragraph's start).
rtf::CharFormat CharFormatAt(const rtf::Document& document, std::size_t position);
rtf::ParagraphFormat ParagraphFormatAt(const rtf::Document& document, std::size_t position);

// Puts the inserted document in place of the characters from start to end.
// Its first paragraph continues the one at start, and the paragraph at end
// keeps its own format. Returns the position just after the inserted text.
std::size_t ReplaceRange(rtf::Document& document, std::size_t start, std::size_t end, rtf::Document inserted);

}  // namespace plat::rich
