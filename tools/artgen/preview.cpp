#include "tools/artgen/preview.h"

#include "tools/artgen/palette.h"

namespace artgen {

namespace {

// The screen's frame rectangle in pixels and the gas region, its lower three fifths.
constexpr int kFrameLeft = 9, kFrameTop = 70, kFrameRight = 225, kFrameBottom = 380;
constexpr int kGasTop = kFrameTop + 2 * (kFrameBottom - kFrameTop) / 5;
constexpr int kWidth = 250, kHeight = 392;

void DrawOpaque(Image& target, const IndexedImage& sprite, int x, int y)
{
    for (int v = 0; v < sprite.height; ++v)
        for (int u = 0; u < sprite.width; ++u)
            target.At(x + u, y + v) = sprite.At(u, v);
}

}  // namespace

Image DialogPreview(const IndexedImage& container, const IndexedImage& plate, const IndexedImage& particle)
{
    const Rgb8 beige = ToBytes(palette::kBeige);
    Image screen(kWidth, kHeight, beige);
    DrawKeyed(screen, container, -4, kFrameTop - 10, palette::kKey);
    DrawKeyed(screen, plate, 10, kGasTop - 50, palette::kKey);

    Image gas(kFrameRight - kFrameLeft, kFrameBottom - kGasTop, beige);
    DrawKeyed(gas, container, -kFrameLeft - 4, -kFrameTop, palette::kKey);
    // Particles in a loose scatter, including ones against the walls and the surface.
    const int spots[][2] = {{0, 0}, {30, 12}, {80, 40}, {150, 25}, {213, 0}, {200, 90}, {100, 120},
                            {20, 150}, {160, 160}, {60, 182}, {213, 183}, {120, 70}, {5, 95}};
    for (const auto& [x, y] : spots)
        DrawOpaque(gas, particle, x, y);
    for (int y = 0; y < gas.height; ++y)
        for (int x = 0; x < gas.width; ++x)
            screen.At(kFrameLeft + x, kGasTop + y) = gas.At(x, y);
    return screen;
}

}  // namespace artgen
