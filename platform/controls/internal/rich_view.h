// Painting a rich edit's client area: the visible lines of its layout on
// its background, the selection highlighted, the caret.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/base/types.h"
#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"

namespace plat::rich {

// The text area lies this far inside the client area.
inline constexpr int kInsetLeft = 2;
inline constexpr int kInsetTop = 1;
inline constexpr int kInsetRight = 2;

struct View {
    const RichLayout& layout;
    RichFonts& fonts;
    long long offset = 0;  // of the layout's top above the text area's top
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
    std::optional<RECT> caret;  // in client coordinates
    COLORREF background = 0;
};

// Draws the part of the client area that needs it off screen, and shows it
// in one copy; lines outside that part are left out.
void PaintView(HDC hdc, const RECT& client, const RECT& dirty, const View& view);

}  // namespace plat::rich
