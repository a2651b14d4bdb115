// The text of a single-line edit with its selection: an anchor where the
// selection began and the caret where it ends. Offsets are byte positions in
// the code page 1252 text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class EditBuffer {
public:
    static constexpr std::size_t kDefaultLimit = 30000;

    const std::string& Text() const { return m_strText; }
    std::size_t Size() const { return m_strText.size(); }
    std::size_t Caret() const { return m_nCaret; }
    std::size_t Anchor() const { return m_nAnchor; }
    std::size_t SelStart() const { return std::min(m_nAnchor, m_nCaret); }
    std::size_t SelEnd() const { return std::max(m_nAnchor, m_nCaret); }
    bool HasSelection() const { return m_nAnchor != m_nCaret; }
    std::string SelectedText() const { return m_strText.substr(SelStart(), SelEnd() - SelStart()); }

    std::size_t Limit() const { return m_nLimit; }
    void SetLimit(std::size_t limit) { m_nLimit = limit; }

    // Replaces the whole text, beyond the limit too, as a program may; the
    // caret goes to the start. False when the text was the same.
    bool SetText(std::string_view text);
    // A start of -1 drops the selection; an end of -1 (or any negative) or
    // past the text means its end. The caret goes to the end.
    void SetSel(long start, long end);
    // The caret moves to the position; with extend the anchor stays.
    void MoveTo(std::size_t position, bool extend);
    void SelectAll() { SetSel(0, -1); }

    struct Change {
        bool changed = false;
        bool truncated = false;  // the limit cut the inserted text
    };
    // Puts the text in place of the selection, up to its first line break
    // and as much as the limit leaves room for.
    Change ReplaceSelection(std::string_view text);
    // The selection, or else the character before (back) or after the caret.
    bool DeleteBack();
    bool DeleteForward();

    // One character on from the position, a CR LF pair counting as one.
    std::size_t Next(std::size_t position, bool right) const;
    // Where Left or Right takes the caret: without extend a selection
    // collapses to its side; with word the caret goes by words.
    std::size_t StepTarget(bool right, bool extend, bool word) const;
    // Word moves: to the start of the previous word, to the start of the next one.
    std::size_t WordLeft(std::size_t position) const;
    std::size_t WordRight(std::size_t position) const;
    // The run of word, space or other characters that holds the position.
    std::pair<std::size_t, std::size_t> RunAt(std::size_t position) const;

private:
    bool Erase(std::size_t start, std::size_t end);

    std::string m_strText;
    std::size_t m_nAnchor = 0;
    std::size_t m_nCaret = 0;
    std::size_t m_nLimit = kDefaultLimit;
};

}  // namespace plat
