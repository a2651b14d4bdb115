#include "tools/artgen/art.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/palette.h"

namespace artgen {

namespace {

namespace p = palette;

// Where a pixel is at least half covered it belongs to the icon; the rest is see-through.
constexpr double kOpaque = 0.5;

}  // namespace

Icon ProgramIcon(const Font& font)
{
    constexpr int kSize = layout::kIconSize;
    Canvas canvas(kSize, kSize);
    // A small container of gas under the surface plate, so that the particles show on any
    // ground the icon is put on.
    canvas.Fill(Rect(2, 12, 30, 31), Solid(p::kSteelShadow));
    canvas.Fill(Rect(3, 12, 29, 30), Linear({3, 0}, {29, 0}, {{0, p::kSteelShine}, {1, p::kSteelDark}}));
    canvas.Fill(Rect(4, 12, 28, 29), Linear({4, 0}, {28, 0}, {{0, p::kInsideShade}, {0.6, p::kInsideLit}, {1, p::kInside}}));
    const PlateLayout plate{{4, 10, 28, 16}, 1, 1, {10, 2, 22, 14}, 1, 13, 13, true};
    DrawSurfacePlate(canvas, font, plate);

    const Image sprite = ParticleSprite();
    const int particles[][2] = {{6, 18}, {14, 21}, {21, 17}, {24, 24}, {9, 25}, {17, 26}};
    for (const auto& [x, y] : particles)
        for (int v = 0; v < sprite.height; ++v)
            for (int u = 0; u < sprite.width; ++u)
                canvas.Fill(Rect(x + u, y + v, x + u + 1, y + v + 1), Solid(ToReal(sprite.At(u, v))));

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
