#include "platform/gdi/text_draw.h"

#include <algorithm>

namespace plat {

namespace {

RECT Intersect(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

RECT VisibleClip(const PixelTarget& target)
{
    return Intersect(target.clip, RECT{0, 0, target.width, target.height});
}

std::uint32_t ToPixel(COLORREF color)
{
    return (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8) |
           GetBValue(color);
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned u = (under >> shift) & 0xFF;
        const unsigned o = (over >> shift) & 0xFF;
        result |= ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

void Fill(const PixelTarget& target, const RECT& area, std::uint32_t pixel)
{
    const RECT r = Intersect(area, VisibleClip(target));
    for (LONG y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = target.pixels + std::ptrdiff_t(y) * target.stride;
        std::fill(row + r.left, row + std::max(r.left, r.right), pixel);
    }
}

void DrawGlyph(const PixelTarget& target, const RECT& clip, const Glyph& glyph, int x, int y,
               std::uint32_t pixel)
{
    const RECT box{x, y, x + glyph.width, y + glyph.rows};
    const RECT r = Intersect(box, clip);
    for (LONG py = r.top; py < r.bottom; ++py) {
        std::uint32_t* row = target.pixels + std::ptrdiff_t(py) * target.stride;
        const std::uint8_t* mask = &glyph.coverage[std::size_t(py - y) * std::size_t(glyph.width)];
        for (LONG px = r.left; px < r.right; ++px) {
            const unsigned coverage = mask[px - x];
            if (coverage == 255) {
                row[px] = pixel;
            } else if (coverage != 0) {
                row[px] = Blend(row[px], pixel, coverage);
            }
        }
    }
}

}  // namespace

void FillTextBackground(const PixelTarget& target, const RECT& area, COLORREF color)
{
    Fill(target, area, ToPixel(color));
}

void DrawTextLine(const PixelTarget& target, FontFace& face, const TextLine& line, int x, int top,
                  const TextStyle& style)
{
    const FaceMetrics& metrics = face.Metrics();
    const std::uint32_t pixel = ToPixel(style.color);
    const RECT clip = VisibleClip(target);
    const int baseline = top + metrics.ascent;
    const int underlineTop = baseline + metrics.underlineOffset;
    int pen = x;
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const LaidChar& laid = line.chars[i];
        const Glyph& glyph = face.GetGlyph(laid.character);
        const int advance = i < line.advances.size() ? line.advances[i] : glyph.advance;
        DrawGlyph(target, clip, glyph, pen + glyph.left, baseline - glyph.top, pixel);
        if (laid.underlined) {
            Fill(target, RECT{pen, underlineTop, pen + advance, underlineTop + metrics.lineThickness}, pixel);
        }
        pen += advance;
    }
    if (style.underline) {
        Fill(target, RECT{x, underlineTop, pen, underlineTop + metrics.lineThickness}, pixel);
    }
    if (style.strikeOut) {
        const int strikeTop = baseline - metrics.strikeOffset;
        Fill(target, RECT{x, strikeTop, pen, strikeTop + metrics.lineThickness}, pixel);
    }
}

}  // namespace plat
