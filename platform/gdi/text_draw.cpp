/*
 * Writes text into a 32-bit pixel buffer: a line's glyphs are placed along a pen position and
 * blended by coverage, and backgrounds, underlines and strike-outs are solid fills. Both ways of
 * writing cut their area to the clip and the buffer first and return what is left, so the caller
 * can join the results into the damaged area.
 */
#include "platform/gdi/internal/text_draw.h"

#include <algorithm>

#include "platform/base/rect.h"
#include "platform/gdi/color.h"

namespace plat {

namespace {

// The clip may reach beyond the buffer; cutting it here is what keeps the row pointers and column
// indexes below within the pixels.
RECT VisibleClip(const PixelTarget& target)
{
    return Intersection(target.clip, RECT{0, 0, target.width, target.height});
}

std::uint32_t Encode(const PixelTarget& target, COLORREF color)
{
    return target.monochrome ? ToMonoPixel(ToPixel(color)) : ToPixel(color);
}

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned u = (under >> shift) & 0xFF;
        const unsigned o = (over >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: 255 over 0 at coverage 128 gives 32767 / 255 =
        // 128. Coverage 0 and 255 give back exactly u and o.
        result |= ((o * coverage + u * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

RECT Fill(const PixelTarget& target, const RECT& area, std::uint32_t pixel)
{
    const RECT r = Intersection(area, VisibleClip(target));
    for (LONG y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = target.pixels + std::ptrdiff_t(y) * target.stride;
        std::fill(row + r.left, row + r.right, pixel);
    }
    return r;
}

RECT DrawGlyph(const PixelTarget& target, const RECT& clip, const Glyph& glyph, int x, int y,
               std::uint32_t pixel)
{
    const RECT r = Intersection(RECT{x, y, x + glyph.width, y + glyph.rows}, clip);
    for (LONG py = r.top; py < r.bottom; ++py) {
        std::uint32_t* row = target.pixels + std::ptrdiff_t(py) * target.stride;
        // The mask is indexed from the glyph's own corner, so a glyph cut at the left or top
        // starts part of the way into its coverage.
        const std::uint8_t* mask = &glyph.coverage[std::size_t(py - y) * std::size_t(glyph.width)];
        for (LONG px = r.left; px < r.right; ++px) {
            const unsigned coverage = mask[px - x];
            // A monochrome target has no shades to blend, so coverage from 128 up sets the pixel
            // and anything less leaves it alone.
            if (coverage == 255 || (target.monochrome && coverage >= 128)) {
                row[px] = pixel;
            } else if (coverage != 0 && !target.monochrome) {
                row[px] = Blend(row[px], pixel, coverage);
            }
        }
    }
    return r;
}

}  // namespace

RECT FillTextBackground(const PixelTarget& target, const RECT& area, COLORREF color)
{
    return Fill(target, area, Encode(target, color));
}

RECT DrawTextLine(const PixelTarget& target, FontFace& face, const TextLine& line, int x, int top,
                  const TextStyle& style)
{
    const FaceMetrics& metrics = face.Metrics();
    const std::uint32_t pixel = Encode(target, style.color);
    const RECT clip = VisibleClip(target);
    // Glyphs hang from the baseline: with top 10 and ascent 12 it lies at 22, and a glyph whose
    // top is 9 starts at row 13.
    const int baseline = top + metrics.ascent;
    const int underlineTop = baseline + metrics.underlineOffset;
    const auto rule = [&](int left, int right, int rowTop) {
        return Fill(target, RECT{left, rowTop, right, rowTop + metrics.lineThickness}, pixel);
    };
    RECT touched{};
    int pen = x;
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const LaidChar& laid = line.chars[i];
        const Glyph& glyph = face.GetGlyph(laid.character);
        // Advances set by the caller or by tab expansion win over the glyph's own; they move the
        // pen but do not change the glyph's shape.
        const int advance = i < line.advances.size() ? line.advances[i] : glyph.advance;
        const RECT ink = DrawGlyph(target, clip, glyph, pen + glyph.left, baseline - glyph.top, pixel);
        touched = Union(touched, ink);
        if (laid.underlined) {
            touched = Union(touched, rule(pen, pen + advance, underlineTop));
        }
        pen += advance;
    }
    // The rules for the whole line wait for the loop, since only then does pen stand at the line's
    // right end.
    if (style.underline) {
        touched = Union(touched, rule(x, pen, underlineTop));
    }
    if (style.strikeOut) {
        touched = Union(touched, rule(x, pen, baseline - metrics.strikeOffset));
    }
    return touched;
}

}  // namespace plat
