#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/color.h"

#include <cstdint>
#include <vector>

namespace artgen {

// Finished pixels, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgb8> pixels;

    Image(int w, int h, Rgb8 fill) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}
    Rgb8& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Rgb8& At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Pixels as indices into a palette, top row first.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> indices;

    Rgb8 At(int x, int y) const { return palette[indices[std::size_t(y) * std::size_t(width) + std::size_t(x)]]; }
};

// Every pixel laid over the ground colour.
Image Flatten(const Canvas& canvas, Rgb ground);
// As Flatten, but pixels that no shape touched get the key colour, so that a keyed blit
// leaves them out; the anti-aliased fringe is blended with the ground it will be shown on.
Image FlattenKeyed(const Canvas& canvas, Rgb ground, Rgb8 key);

// Copies the picture onto the target at (x, y), leaving out pixels of the key colour and
// whatever falls outside the target.
void DrawKeyed(Image& target, const IndexedImage& picture, int x, int y, Rgb8 key);

}  // namespace artgen
