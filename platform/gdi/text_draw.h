// Putting text on 32-bit XRGB pixels: glyph coverage blended in the text
// colour, underlines, and the background fill of the OPAQUE mode, all kept
// inside a clip rectangle.
#pragma once

#include "platform/base/types.h"
#include "platform/gdi/text_layout.h"

#include <cstdint>

namespace plat {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;  // 0x00RRGGBB
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from one row to the next
    RECT clip{};     // nothing outside it changes; need not lie within the pixels
};

struct TextStyle {
    COLORREF color = 0;
    bool underline = false;  // the whole line, as the font's own underline
    bool strikeOut = false;
};

void FillTextBackground(const PixelTarget& target, const RECT& area, COLORREF color);

// Draws one line whose cell has its top left at (x, top).
void DrawTextLine(const PixelTarget& target, FontFace& face, const TextLine& line, int x, int top,
                  const TextStyle& style);

}  // namespace plat
