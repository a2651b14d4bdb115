#pragma once

#include "tools/artgen/color.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/region.h"

#include <cstdint>
#include <vector>

namespace artgen {

// Coverage values 0..255 of a rendered glyph or text run, positioned by its top-left pixel.
struct Mask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha;

    double At(int x, int y) const;  // coverage 0..1 at a canvas pixel
};

// A painting surface of premultiplied colour and coverage. Shapes are sampled on an
// 8 x 8 grid inside each pixel, so their edges come out anti-aliased.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    void Fill(const Region& shape, const Paint& paint, double opacity = 1.0);
    void Fill(const Mask& mask, const Paint& paint, double opacity = 1.0);

    double Coverage(int x, int y) const { return m_alpha[Index(x, y)]; }
    // The pixel laid over a ground colour.
    Rgb Over(int x, int y, Rgb ground) const;
    // The pixel's own colour, without the ground (for pixels that a hard mask keeps).
    Rgb Unblended(int x, int y) const;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_nWidth) + std::size_t(x); }
    void Blend(int x, int y, Rgb color, double coverage);

    int m_nWidth;
    int m_nHeight;
    std::vector<Rgb> m_premultiplied;
    std::vector<double> m_alpha;
};

}  // namespace artgen
