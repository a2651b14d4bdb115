/*
 * Treats a document of paragraphs and runs as one string and edits it by position. Positions count
 * the characters of PlainText, where kParagraphEnd stands between paragraphs; Locate turns one
 * into a paragraph and an offset, and PositionOf turns that back. ReplaceRange builds on both: it
 * splits the runs at the ends of the range, puts the new paragraphs between the halves and joins
 * equal neighbours again.
 */
#include "platform/controls/internal/rich_text.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace plat::rich {

namespace {

using rtf::Document;
using rtf::Paragraph;
using rtf::Run;

std::size_t LengthOf(const Paragraph& paragraph)
{
    std::size_t length = 0;
    for (const Run& run : paragraph.runs)
        length += run.text.size();
    return length;
}

// Undoes Locate, except that a position inside a paragraph end comes back as the end of that
// paragraph's text.
std::size_t PositionOf(const Document& document, Place place)
{
    std::size_t position = place.offset;
    for (std::size_t i = 0; i < place.paragraph; ++i)
        position += LengthOf(document.paragraphs[i]) + kParagraphEnd.size();
    return position;
}

// The runs before and after the offset in the paragraph's text.
std::pair<std::vector<Run>, std::vector<Run>> Split(const std::vector<Run>& runs, std::size_t offset)
{
    std::pair<std::vector<Run>, std::vector<Run>> halves;
    for (const Run& run : runs) {
        // Runs "abc" and "de" split at 4 give "abc", "d" and "e": the first run uses up 3 of the
        // offset and leaves 1. An offset past the end puts everything in the first half.
        const std::size_t before = std::min(offset, run.text.size());
        if (before > 0)
            halves.first.push_back({run.text.substr(0, before), run.format});
        if (before < run.text.size())
            halves.second.push_back({run.text.substr(before), run.format});
        offset -= before;
    }
    return halves;
}

// Neighbouring runs of one format become one.
void Join(std::vector<Run>& runs)
{
    std::vector<Run> joined;
    for (Run& run : runs) {
        // Empty runs are dropped with their format, so a paragraph without text ends up without
        // runs.
        if (run.text.empty())
            continue;
        if (!joined.empty() && joined.back().format == run.format)
            joined.back().text += run.text;
        else
            joined.push_back(std::move(run));
    }
    runs = std::move(joined);
}

}  // namespace

std::string PlainText(const Document& document)
{
    std::string text;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0)
            text += kParagraphEnd;
        for (const Run& run : document.paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

Document PlainDocument(std::string_view text, const rtf::CharFormat& chars, const rtf::ParagraphFormat& paragraph)
{
    Document document;
    Paragraph current{paragraph, {}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one paragraph end, as is either character alone.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            document.paragraphs.push_back(std::move(current));
            current = {paragraph, {}};
            continue;
        }
        // Other control characters are left out, so the document can be shorter than the text
        // given.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            continue;
        // The run is made with the first character, so an empty line becomes a paragraph without
        // runs.
        if (current.runs.empty())
            current.runs.push_back({std::string(), chars});
        current.runs.back().text += c;
    }
    // Pushed even when empty: empty text gives one paragraph, and text ending in a line end gives
    // an empty last one.
    document.paragraphs.push_back(std::move(current));
    return document;
}

Place Locate(const Document& document, std::size_t position)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        const std::size_t length = LengthOf(document.paragraphs[i]);
        // A position inside a paragraph end belongs to the paragraph before it, and one past the
        // document to its end. With "ab" and "cd" and a two-character end, 2 and 3 both give
        // offset 2 in the first, and 4 the start of the second.
        if (position < start + length + kParagraphEnd.size() || i + 1 == document.paragraphs.size())
            return {i, std::min(position - std::min(position, start), length)};
        start += length + kParagraphEnd.size();
    }
    return {};
}

rtf::CharFormat CharFormatAt(const Document& document, std::size_t position)
{
    if (document.paragraphs.empty())
        return {};
    const Place place = Locate(document, position);
    std::size_t offset = place.offset;
    for (const Run& run : document.paragraphs[place.paragraph].runs) {
        // On the border of two runs the earlier one wins, so the format is that of the character
        // before the position; at offset 0 it is the first run's.
        if (offset <= run.text.size())
            return run.format;
        offset -= run.text.size();
    }
    // An empty paragraph: the last format before it.
    for (std::size_t i = place.paragraph; i-- > 0;)
        if (!document.paragraphs[i].runs.empty())
            return document.paragraphs[i].runs.back().format;
    return {};
}

rtf::ParagraphFormat ParagraphFormatAt(const Document& document, std::size_t position)
{
    return document.paragraphs.empty() ? rtf::ParagraphFormat{}
                                       : document.paragraphs[Locate(document, position).paragraph].format;
}

std::size_t ReplaceRange(Document& document, std::size_t start, std::size_t end, Document inserted)
{
    if (document.paragraphs.empty())
        document.paragraphs.emplace_back();
    // A plain deletion inserts one empty paragraph, so that front and back below exist.
    if (inserted.paragraphs.empty())
        inserted.paragraphs.emplace_back();
    if (start > end)
        std::swap(start, end);
    const Place from = Locate(document, start);
    const Place to = Locate(document, end);
    // Worked out now, while the document is unchanged and the inserted paragraphs have not been
    // moved away.
    const std::size_t after = PositionOf(document, from) + PlainText(inserted).size();

    std::vector<Paragraph> middle = std::move(inserted.paragraphs);
    // Both halves are copied out before the erase below removes their paragraphs.
    std::vector<Run> left = Split(document.paragraphs[from.paragraph].runs, from.offset).first;
    std::vector<Run> right = Split(document.paragraphs[to.paragraph].runs, to.offset).second;
    Paragraph& first = middle.front();
    first.runs.insert(first.runs.begin(), std::make_move_iterator(left.begin()), std::make_move_iterator(left.end()));
    // With a single inserted paragraph this is the same one as first, which then gets the left
    // half, the new text and the right half.
    Paragraph& last = middle.back();
    last.runs.insert(last.runs.end(), std::make_move_iterator(right.begin()), std::make_move_iterator(right.end()));
    // The tail keeps its own paragraph's format, so text put inside a centred paragraph leaves it
    // centred.
    last.format = document.paragraphs[to.paragraph].format;
    Join(first.runs);
    Join(last.runs);

    const auto at = document.paragraphs.begin() + std::ptrdiff_t(from.paragraph);
    // Both end paragraphs go as well, since their remaining text now lives in middle. Deleting
    // from 1 to 5 in "ab" and "cd", with a two-character end, leaves the one paragraph "ad".
    const auto erased = document.paragraphs.erase(at, at + std::ptrdiff_t(to.paragraph - from.paragraph + 1));
    document.paragraphs.insert(erased, std::make_move_iterator(middle.begin()), std::make_move_iterator(middle.end()));
    return after;
}

}  // namespace plat::rich
