// Putting text on 32-bit 0x00RRGGBB pixels: glyph coverage blended in the
// text colour, underlines, and the background fill of the OPAQUE mode, all
// kept inside a clip rectangle.
#pragma once

#include <cstdint>

#include "platform/base/types.h"
#include "platform/gdi/internal/text_layout.h"

namespace plat {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;           // pixels from one row to the next
    RECT clip{};              // nothing outside it changes; need not lie within the pixels
    bool monochrome = false;  // only black and white pixels: no blending, half coverage decides
};

struct TextStyle {
    COLORREF color = 0;
    bool underline = false;  // the whole line, as the font's own underline
    bool strikeOut = false;
};

// Both return the pixels they may have changed (empty when none).
RECT FillTextBackground(const PixelTarget& target, const RECT& area, COLORREF color);
// Draws one line whose cell has its top left at (x, top).
RECT DrawTextLine(const PixelTarget& target, FontFace& face, const TextLine& line, int x, int top,
                  const TextStyle& style);

}  // namespace plat
