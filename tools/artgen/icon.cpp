#include "tools/artgen/icon.h"

#include "tools/artgen/art.h"
#include "tools/artgen/palette.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

namespace p = palette;

// The design, on the 32-pixel grid that the program's own icon uses.
constexpr int kDesign = layout::kIconSize;
constexpr Box kOuter{2, 12, 30, 31};
constexpr double kBarTop = 10, kBarBottom = 16;
constexpr double kSquareTop = 2, kSquareSide = 12;
// The brass square keeps room for a letter of a few whole pixels, sitting on the bar.
constexpr double kSmallestSquare = 8;
// The letter's size and its baseline below the square's top, as parts of the square's side.
constexpr double kLetterSize = 13 / kSquareSide, kLetterDrop = 11 / kSquareSide;
constexpr Point kParticles[] = {{6, 18}, {14, 21}, {21, 17}, {24, 24}, {9, 25}, {17, 26}};
constexpr int kSprite = 3;
// Below 24 pixels six sprites of whole pixels no longer fit the gas: three, placed by hand
// on the 16-pixel grid.
constexpr int kSmall = 24, kSmallest = 16;
constexpr Point kSmallParticles[] = {{3, 8}, {9, 8}, {6, 11}};

// Where a pixel is at least half covered it belongs to the resource icon; the rest is see-through.
constexpr double kOpaque = 0.5;

}  // namespace

IconLayout LayOutIcon(int size)
{
    const double scale = double(size) / kDesign;
    const auto snap = [scale](double v) { return std::round(v * scale); };
    // Lines one design pixel thick stay at least one pixel thick.
    const double line = std::max(1.0, snap(1));

    IconLayout l{size, {}, {}, {}, {}, int(line), {}};
    l.outer = {snap(kOuter.x0), snap(kOuter.y0), snap(kOuter.x1), snap(kOuter.y1)};
    l.steel = {l.outer.x0 + line, l.outer.y0, l.outer.x1 - line, l.outer.y1 - line};
    l.inside = {l.steel.x0 + line, l.outer.y0, l.steel.x1 - line, l.steel.y1 - line};

    const Box bar{l.inside.x0, snap(kBarTop), l.inside.x1, snap(kBarBottom)};
    const double side = std::max(kSmallestSquare, 2 * snap(kSquareSide / 2));
    const double top = std::min(snap(kSquareTop), bar.y1 - side), middle = size / 2.0;
    const Box square{middle - side / 2, top, middle + side / 2, top + side};
    // Small letters are hinted onto the pixel grid; large ones read smoother without.
    l.plate = {bar,
               scale,
               line,
               square,
               line,
               int(std::round(side * kLetterSize)),
               int(top + std::round(side * kLetterDrop)),
               size <= 48,
               // The groove's lit wall would blur a letter of a few pixels.
               size < kSmall ? 0 : 1};

    if (size < kSmall) {
        const double grid = double(size) / kSmallest;
        for (const Point& particle : kSmallParticles)
            l.particles.push_back({std::round(particle.x * grid), std::round(particle.y * grid)});
        return l;
    }
    // Each sprite keeps its centre; its pixels become squares of whole screen pixels.
    const double cell = line, offset = kSprite * (cell - scale) / 2;
    for (const Point& particle : kParticles)
        l.particles.push_back({std::round(particle.x * scale - offset), std::round(particle.y * scale - offset)});
    return l;
}

Canvas DrawIcon(const Font& font, const IconLayout& l)
{
    Canvas canvas(l.size, l.size);
    // A small container of gas under the surface plate, so that the particles show on any
    // ground the icon is put on.
    const auto fill = [&canvas](const Box& b, const Paint& paint) { canvas.Fill(Rect(b.x0, b.y0, b.x1, b.y1), paint); };
    fill(l.outer, Solid(p::kSteelShadow));
    fill(l.steel, Linear({l.steel.x0, 0}, {l.steel.x1, 0}, {{0, p::kSteelShine}, {1, p::kSteelDark}}));
    fill(l.inside, Linear({l.inside.x0, 0}, {l.inside.x1, 0},
                          {{0, p::kInsideShade}, {0.6, p::kInsideLit}, {1, p::kInside}}));
    DrawSurfacePlate(canvas, font, l.plate);

    const Image sprite = ParticleSprite();
    const double c = l.particleCell;
    for (const Point& at : l.particles)
        for (int v = 0; v < sprite.height; ++v)
            for (int u = 0; u < sprite.width; ++u)
                fill({at.x + u * c, at.y + v * c, at.x + (u + 1) * c, at.y + (v + 1) * c},
                     Solid(ToReal(sprite.At(u, v))));
    return canvas;
}

Icon ProgramIcon(const Font& font)
{
    constexpr int kSize = layout::kIconSize;
    const Canvas canvas = DrawIcon(font, LayOutIcon(kSize));
    Icon icon{Image(kSize, kSize, {0, 0, 0}), std::vector<bool>(std::size_t(kSize * kSize), true)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (canvas.Coverage(x, y) >= kOpaque) {
                icon.image.At(x, y) = ToBytes(canvas.Unblended(x, y));
                icon.transparent[std::size_t(y * kSize + x)] = false;
            }
        }
    }
    return icon;
}

}  // namespace artgen
