/*
 * Paints shapes and glyph masks into a pixel buffer that starts out fully transparent. Both Fill
 * overloads reduce their source to one colour and one coverage per pixel and hand these to Blend,
 * which lays them over what is already there, so the order of the fills decides what covers what.
 * Over and Unblended read the result back, with or without a ground colour.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr int kGrid = 8;

}  // namespace

double Mask::At(int x, int y) const
{
    // Pixels outside the mask count as uncovered, so callers may ask about any canvas pixel.
    const int u = x - left, v = y - top;
    if (u < 0 || v < 0 || u >= width || v >= height)
        return 0;
    return alpha[std::size_t(v) * std::size_t(width) + std::size_t(u)] / 255.0;
}

Canvas::Canvas(int width, int height)
    : m_nWidth(width), m_nHeight(height),
      m_premultiplied(std::size_t(width) * std::size_t(height)), m_alpha(std::size_t(width) * std::size_t(height))
{
}

void Canvas::Fill(const Region& shape, const Paint& paint, double opacity)
{
    const Box& b = shape.Bounds();
    // The clip to the canvas matters because Blend and Index check no bounds.
    const int x0 = std::max(0, int(std::floor(b.x0))), x1 = std::min(m_nWidth, int(std::ceil(b.x1)));
    const int y0 = std::max(0, int(std::floor(b.y0))), y1 = std::min(m_nHeight, int(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgb sum;
            int hits = 0;
            for (int j = 0; j < kGrid; ++j) {
                for (int i = 0; i < kGrid; ++i) {
                    // Samples sit at the centres of the 8 x 8 cells: for x = 10 they run from
                    // 10.0625 to 10.9375.
                    const double sx = x + (i + 0.5) / kGrid, sy = y + (j + 0.5) / kGrid;
                    if (shape.Contains(sx, sy)) {
                        sum = sum + paint(sx, sy);
                        ++hits;
                    }
                }
            }
            // The colour is the mean of the samples that hit; the misses only lower the coverage.
            // With 16 hits of 64 at full opacity the coverage is 0.25.
            if (hits > 0)
                Blend(x, y, sum * (1.0 / hits), opacity * hits / (kGrid * kGrid));
        }
    }
}

void Canvas::Fill(const Mask& mask, const Paint& paint, double opacity)
{
    const int x0 = std::max(0, mask.left), x1 = std::min(m_nWidth, mask.left + mask.width);
    const int y0 = std::max(0, mask.top), y1 = std::min(m_nHeight, mask.top + mask.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const double a = mask.At(x, y); a > 0)
                Blend(x, y, paint(x + 0.5, y + 0.5), opacity * a);
}

void Canvas::Blend(int x, int y, Rgb color, double coverage)
{
    const std::size_t i = Index(x, y);
    // The incoming colour is not premultiplied; coverage is applied to it here.
    m_premultiplied[i] = color * coverage + m_premultiplied[i] * (1 - coverage);
    m_alpha[i] = coverage + m_alpha[i] * (1 - coverage);
}

Rgb Canvas::Over(int x, int y, Rgb ground) const
{
    const std::size_t i = Index(x, y);
    return m_premultiplied[i] + ground * (1 - m_alpha[i]);
}

Rgb Canvas::Unblended(int x, int y) const
{
    const std::size_t i = Index(x, y);
    return m_alpha[i] > 0 ? m_premultiplied[i] * (1 / m_alpha[i]) : Rgb{};
}

}  // namespace artgen
