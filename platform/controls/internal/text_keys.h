// The keys that the edit and the rich edit answer alike: which key and
// modifiers mean which command is decided here once, and each control says
// what the command does to its text.
#pragma once

#include <cstddef>

#include "platform/base/types.h"
#include "platform/controls/internal/edit_buffer.h"

namespace plat {

class TextKeyTarget {
public:
    virtual EditBuffer& Text() = 0;
    // The caret to the position, shown at once and scrolled into view; with
    // extend the anchor stays.
    virtual void MoveCaret(std::size_t position, bool extend) = 0;
    // Where Home (or, with end, End) takes the caret on its line.
    virtual std::size_t LineEdge(bool end) = 0;
    virtual void Copy() = 0;
    virtual void Cut() = 0;
    virtual void Paste() = 0;
    // The selection, or else the character after (forward) or before the caret.
    virtual void Erase(bool forward) = 0;

protected:
    ~TextKeyTarget() = default;
};

struct HeldModifiers {
    bool control = false;
    bool shift = false;
};

// Ctrl and Shift as held now. AltGr comes as Ctrl+Alt and types characters:
// it is no Ctrl.
HeldModifiers HeldNow();

// WM_KEYDOWN: the editing shortcuts, Left and Right (by words with Ctrl),
// Home and End (of the whole text with Ctrl) and Delete, each extending the
// selection with Shift. False for a key that is none of these.
bool OnTextKey(TextKeyTarget& target, UINT key, HeldModifiers held);

}  // namespace plat
