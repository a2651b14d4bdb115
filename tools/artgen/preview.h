#pragma once

#include "tools/artgen/image.h"

namespace artgen {

// The left part of the simulation screen as it is put together: the container and the
// plate in the background, then the gas region painted over them with the container again
// and a few particles, so that the two drawings of the container can be compared.
Image DialogPreview(const IndexedImage& container, const IndexedImage& plate, const IndexedImage& particle);

}  // namespace artgen
