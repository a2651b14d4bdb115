// What a single-line edit control holds besides its text.
#pragma once

#include <array>

#include "platform/base/types.h"
#include "platform/controls/internal/double_click.h"
#include "platform/controls/internal/edit_buffer.h"
#include "platform/controls/internal/text_caret.h"

namespace plat {

struct EditState {
    EditBuffer buffer;
    HFONT font = nullptr;
    int scroll = 0;  // pixels of text scrolled off the left of the text area
    TextCaret caret;
    bool dragging = false;  // the left button was pressed in the control and is held

    ClickHistory clicks;

    // The advance of every byte in the font the widths were measured for.
    HFONT measuredFont = nullptr;
    bool measured = false;
    int lineHeight = 0;
    std::array<int, 256> widths{};
};

}  // namespace plat
