#pragma once

#include "tools/artgen/font.h"
#include "tools/artgen/image.h"

#include <vector>

namespace artgen {

// Sizes and positions of the pictures as the screens use them.
namespace layout {
inline constexpr int kContainerWidth = 240, kContainerHeight = 374;
inline constexpr int kPlateWidth = 216, kPlateHeight = 55;
inline constexpr int kCornerWidth = 36, kCornerHeight = 37;
inline constexpr int kRetourWidth = 44, kRetourHeight = 46;
inline constexpr int kIconSize = 32;
}  // namespace layout

// The particle sprite: a blue plus with grey corners, pixel for pixel.
Image ParticleSprite();
// The gas container, on the key colour.
Image Container();
// The surface plate marked S, on the key colour.
Image SurfacePlate(const Font& font);
// The backdrop's corner button, released or pressed.
Image CornerButton(const Font& font, bool pressed);
// The catalogue's return button, released or pressed.
Image RetourButton(bool pressed);

struct Icon {
    Image image;
    std::vector<bool> transparent;
};
Icon ProgramIcon(const Font& font);

}  // namespace artgen
