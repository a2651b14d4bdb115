#pragma once

#include "tools/artgen/image.h"

#include <vector>

namespace artgen {

// Reduces the picture to at most `size` palette entries. The colours in `exact` keep
// entries of their own and only pixels of exactly that colour use them; every other pixel
// takes the nearest of the remaining entries (median cut refined by k-means, no dithering,
// so a colour that repeats along a row or column stays the same index).
IndexedImage Quantize(const Image& image, int size, const std::vector<Rgb8>& exact);

// Maps every pixel to an entry of the given palette; every colour must be in it.
IndexedImage WithPalette(const Image& image, std::vector<Rgb8> palette);

}  // namespace artgen
