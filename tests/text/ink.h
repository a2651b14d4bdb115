// Questions the tests ask of a rendering, whatever holds its pixels.
#pragma once

#include "platform/base/types.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace text_test {

// The smallest rectangle of the area holding every pixel for which
// inked(x, y) is true; empty when there is none.
template <class Inked>
RECT InkBoundsOf(const RECT& area, Inked inked)
{
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (inked(x, y)) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
            }
        }
    }
    return bounds.left < bounds.right ? bounds : RECT{0, 0, 0, 0};
}

// How many pixels of the area have inked(x, y) true.
template <class Inked>
int CountIn(const RECT& area, Inked inked)
{
    int count = 0;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            count += inked(x, y) ? 1 : 0;
        }
    }
    return count;
}

// A binary PPM of colourAt(x, y), for looking at a rendering.
template <class ColourAt>
void WritePpmOf(const std::string& path, int width, int height, ColourAt colourAt)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colourAt(x, y);
            const char rgb[3] = {char(GetRValue(c)), char(GetGValue(c)), char(GetBValue(c))};
            out.write(rgb, 3);
        }
    }
}

}  // namespace text_test
