#include "tools/artgen/materials.h"

#include "tools/artgen/palette.h"

#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

double Lattice(long i, unsigned seed)
{
    std::uint32_t h = std::uint32_t(i) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return (h & 0xFFFF) / 65535.0;
}

// Smooth value noise in 0..1 along one axis.
double Noise(double x, unsigned seed)
{
    const double cell = std::floor(x);
    const double f = x - cell, s = f * f * (3 - 2 * f);
    return Lattice(long(cell), seed) * (1 - s) + Lattice(long(cell) + 1, seed) * s;
}

}  // namespace

void Bevel(Canvas& canvas, const Region& shape, double width, const Paint& light, const Paint& dark, const Paint& face)
{
    canvas.Fill(shape, dark);
    canvas.Fill(Intersect(shape, Offset(shape, -width, -width)), light);
    canvas.Fill(Intersect(Intersect(shape, Offset(shape, -width, -width)), Offset(shape, width, width)), face);
}

Paint Wood(unsigned seed)
{
    return [seed](double x, double y) {
        // Grain lines follow y, bent slowly along the bar; a second, finer noise breaks them up.
        const double bend = 3.0 * Noise(x / 37, seed) + 0.8 * Noise(x / 7, seed + 1);
        const double line = 0.5 + 0.5 * std::sin((y + bend) * 1.7);
        const double fleck = Noise(x / 3 + y * 11, seed + 2);
        const double t = 0.55 * line * line * line + 0.2 * fleck + 0.25 * Noise(y / 2 + x / 60, seed + 3);
        return Ramp({{0, palette::kWoodLight}, {0.45, palette::kWood}, {1, palette::kWoodDark}}, t);
    };
}

void SoftShadow(Canvas& canvas, const Region& shape, double dx, double dy, double spread, double strength)
{
    // Copies spread over a small grid of offsets add up to a blurred edge.
    constexpr int kTaps = 5;
    const double layer = 1 - std::pow(1 - strength, 1.0 / (kTaps * kTaps));
    for (int j = 0; j < kTaps; ++j)
        for (int i = 0; i < kTaps; ++i)
            canvas.Fill(Offset(shape, dx + spread * (i / (kTaps - 1.0) - 0.5), dy + spread * (j / (kTaps - 1.0) - 0.5)),
                        Solid(palette::kBlack), layer);
}

void DrawSurfacePlate(Canvas& canvas, const Font& font, const PlateLayout& layout)
{
    const Box& b = layout.bar;
    const Region bar = RoundRect(b.x0, b.y0, b.x1, b.y1, layout.barRadius);
    Bevel(canvas, bar, layout.barBevel, Solid(palette::kWoodEdgeLight), Solid(palette::kWoodEdgeDark), Wood(7));

    const Box& s = layout.square;
    const Region square = Rect(s.x0, s.y0, s.x1, s.y1);
    // The square stands proud of the bar and throws its shadow down to the right onto it.
    canvas.Fill(Intersect(Minus(Offset(square, layout.squareBevel, layout.squareBevel), square), bar),
                Solid(palette::kBlack), 0.35);
    Bevel(canvas, square, layout.squareBevel, Solid(palette::kBrassEdgeLight), Solid(palette::kBrassEdgeDark),
          Linear({s.x0, s.y0}, {s.x1, s.y1},
                 {{0, palette::kBrassLight}, {0.55, palette::kBrass}, {1, palette::kBrassDark}}));

    // Engraved: the groove's lower right wall catches the light.
    const double centre = (s.x0 + s.x1) / 2;
    Mask letter = font.RenderCentred("S", layout.letterSize, centre, layout.letterBaseline, layout.letterHinted);
    if (layout.letterLight > 0) {
        Mask lit = letter;
        lit.left += layout.letterLight;
        lit.top += layout.letterLight;
        canvas.Fill(lit, Solid(palette::kBrassEdgeLight));
    }
    canvas.Fill(letter, Solid(palette::kInk));
}

}  // namespace artgen
