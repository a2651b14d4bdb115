#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/font.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/region.h"

#include <filesystem>
#include <vector>

namespace artgen {

// The icon's shapes at one size: a small container of gas under the surface plate. They are
// drawn on a 32-pixel design and put on the pixel grid of each size, so that edges stay sharp
// and walls keep a whole number of pixels.
struct IconLayout {
    int size;
    Box outer;   // the container's dark outline
    Box steel;   // its brushed wall
    Box inside;  // the gas's side of the wall
    PlateLayout plate;
    int particleCell;              // the side of one of the particle sprite's pixels
    std::vector<Point> particles;  // each sprite's top-left corner
};
IconLayout LayOutIcon(int size);

// The icon drawn at its layout's size, with anti-aliased edges.
Canvas DrawIcon(const Font& font, const IconLayout& layout);

// The same shapes as a scalable SVG file. The oak's grain, a noise in the pictures, becomes
// a gradient across the bar.
void WriteIconSvg(const std::filesystem::path& path, const Font& font);

}  // namespace artgen
