#pragma once

#include "tools/artgen/image.h"

#include <string>

namespace artgen {

// A picture drawn with its top-left colour transparent must start with the key colour, use
// it only in the background that reaches the picture's edge, and nowhere use a colour that
// could pass for it. Throws with the picture's name when a rule is broken.
void CheckKeyed(const std::string& name, const IndexedImage& picture, Rgb8 key);

}  // namespace artgen
