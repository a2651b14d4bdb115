/*
 * Holds the text of an edit field with its selection, and does the editing and caret arithmetic
 * without any window. The selection lies between m_nAnchor, which stays put while it is extended,
 * and m_nCaret, which moves; when they are equal, nothing is selected. Edits leave both at one
 * spot and report whether the text changed. Next, StepTarget and the word searches only compute a
 * position, which MoveTo can then apply.
 */
#include "platform/controls/internal/edit_buffer.h"

#include <algorithm>

namespace plat {

namespace {

enum class CharClass { Word, Space, Other };

// Letters and digits of code page 1252, accented ones included.
bool IsWordByte(unsigned char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
        return true;
    switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return true;
    default:
        // The range from 0xC0 up has two gaps, 0xD7 and 0xF7, which fall into CharClass::Other.
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

CharClass ClassOf(char c)
{
    // Where char is signed, a byte such as 0xE9 would be negative and fail the range tests.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ' || byte == '\t' || byte == 0xA0)
        return CharClass::Space;
    return IsWordByte(byte) ? CharClass::Word : CharClass::Other;
}

}  // namespace

// The caret returns to the start even if the text is the same. The limit is not applied here.
bool EditBuffer::SetText(std::string_view text)
{
    const bool changed = m_strText != text;
    m_strText.assign(text);
    m_nAnchor = m_nCaret = 0;
    return changed;
}

// A negative or too large position means the end of the text, but a start of -1 means no
// selection. With five characters, (0, -1) selects all of them and (-1, 2) puts the caret at 2.
void EditBuffer::SetSel(long start, long end)
{
    const auto clamp = [&](long value) { return value < 0 ? Size() : std::min(std::size_t(value), Size()); };
    m_nCaret = clamp(end);
    m_nAnchor = start == -1 ? m_nCaret : clamp(start);
}

void EditBuffer::MoveTo(std::size_t position, bool extend)
{
    m_nCaret = std::min(position, Size());
    if (!extend)
        m_nAnchor = m_nCaret;
}

EditBuffer::Change EditBuffer::ReplaceSelection(std::string_view text)
{
    text = text.substr(0, text.find_first_of("\r\n"));
    const std::size_t start = SelStart();
    const std::size_t kept = Size() - (SelEnd() - start);
    // With a limit of 10 and 3 of 8 characters selected, 5 are kept and 5 more fit. If the kept
    // text already exceeds the limit, the room is 0 rather than a wrapped-around number.
    const std::size_t room = m_nLimit > kept ? m_nLimit - kept : 0;
    Change change;
    if (text.size() > room) {
        text = text.substr(0, room);
        change.truncated = true;
    }
    // This must be read before the anchor and caret are moved below.
    change.changed = HasSelection() || !text.empty();
    m_strText.replace(start, SelEnd() - start, text);
    m_nAnchor = m_nCaret = start + text.size();
    return change;
}

bool EditBuffer::Erase(std::size_t start, std::size_t end)
{
    if (start >= end)
        return false;
    m_strText.erase(start, end - start);
    m_nAnchor = m_nCaret = start;
    return true;
}

bool EditBuffer::DeleteBack()
{
    if (HasSelection())
        return Erase(SelStart(), SelEnd());
    return m_nCaret > 0 && Erase(m_nCaret - 1, m_nCaret);
}

bool EditBuffer::DeleteForward()
{
    if (HasSelection())
        return Erase(SelStart(), SelEnd());
    // At the end of the text both bounds are equal, so Erase returns false.
    return Erase(m_nCaret, std::min(m_nCaret + 1, Size()));
}

// Steps over a CR LF pair as one character: in "a\r\nb", right from 1 gives 3 and left from 3
// gives 1.
std::size_t EditBuffer::Next(std::size_t position, bool right) const
{
    constexpr std::string_view kLineEnd = "\r\n";
    const auto lineEndAt = [&](std::size_t at) { return m_strText.compare(at, kLineEnd.size(), kLineEnd) == 0; };
    position = std::min(position, Size());
    if (right)
        return position == Size() ? position : position + (lineEndAt(position) ? kLineEnd.size() : 1);
    if (position == 0)
        return 0;
    return position >= kLineEnd.size() && lineEndAt(position - kLineEnd.size()) ? position - kLineEnd.size()
                                                                                 : position - 1;
}

std::size_t EditBuffer::StepTarget(bool right, bool extend, bool word) const
{
    // Without extending, a step first collapses the selection to its edge on that side, even for a
    // word step.
    if (!extend && HasSelection())
        return right ? SelEnd() : SelStart();
    if (word)
        return right ? WordRight(m_nCaret) : WordLeft(m_nCaret);
    return Next(m_nCaret, right);
}

// Skips spaces, then the run before them: in "one two", 7 gives 4 and 4 gives 0.
std::size_t EditBuffer::WordLeft(std::size_t position) const
{
    position = std::min(position, Size());
    while (position > 0 && ClassOf(m_strText[position - 1]) == CharClass::Space)
        --position;
    if (position == 0)
        return 0;
    const CharClass run = ClassOf(m_strText[position - 1]);
    while (position > 0 && ClassOf(m_strText[position - 1]) == run)
        --position;
    return position;
}

// Skips the rest of the current run and then the spaces after it, to land on the next word: in
// "one two", 0 gives 4.
std::size_t EditBuffer::WordRight(std::size_t position) const
{
    position = std::min(position, Size());
    if (position < Size()) {
        const CharClass run = ClassOf(m_strText[position]);
        if (run != CharClass::Space)
            while (position < Size() && ClassOf(m_strText[position]) == run)
                ++position;
    }
    while (position < Size() && ClassOf(m_strText[position]) == CharClass::Space)
        ++position;
    return position;
}

std::pair<std::size_t, std::size_t> EditBuffer::RunAt(std::size_t position) const
{
    // Without this test, Size() - 1 below would wrap around.
    if (m_strText.empty())
        return {0, 0};
    // At the end of the text the run is the last one.
    position = std::min(position, Size() - 1);
    const CharClass run = ClassOf(m_strText[position]);
    std::size_t start = position;
    std::size_t end = position + 1;
    while (start > 0 && ClassOf(m_strText[start - 1]) == run)
        --start;
    while (end < Size() && ClassOf(m_strText[end]) == run)
        ++end;
    return {start, end};
}

}  // namespace plat
