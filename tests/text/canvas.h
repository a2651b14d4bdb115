// A plain pixel buffer to draw text on, with the questions the tests ask of
// the ink: where it is and what colours it has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/internal/text_draw.h"
#include "tests/text/ink.h"

namespace text_test {

class Canvas {
public:
    Canvas(int width, int height, std::uint32_t background)
        : m_pixels(std::size_t(width) * std::size_t(height), background), m_background(background)
    {
        m_target = {m_pixels.data(), width, height, width, RECT{0, 0, width, height}};
    }

    plat::PixelTarget& Target() { return m_target; }
    std::uint32_t At(int x, int y) const { return m_pixels[std::size_t(y * m_target.width + x)]; }
    bool Inked(int x, int y) const { return At(x, y) != m_background; }

    RECT InkBounds(const RECT& area) const
    {
        return InkBoundsOf(area, [this](int x, int y) { return Inked(x, y); });
    }
    RECT InkBounds() const { return InkBounds(RECT{0, 0, m_target.width, m_target.height}); }

    // Rows with ink, grouped into runs of consecutive rows.
    int InkBands() const
    {
        int bands = 0;
        bool previous = false;
        for (int y = 0; y < m_target.height; ++y) {
            bool inked = false;
            for (int x = 0; x < m_target.width && !inked; ++x) {
                inked = Inked(x, y);
            }
            bands += inked && !previous;
            previous = inked;
        }
        return bands;
    }

    void WritePpm(const std::string& path) const
    {
        WritePpmOf(path, m_target.width, m_target.height, [this](int x, int y) {
            const std::uint32_t p = At(x, y);
            return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
        });
    }

private:
    std::vector<std::uint32_t> m_pixels;
    std::uint32_t m_background;
    plat::PixelTarget m_target;
};

}  // namespace text_test
