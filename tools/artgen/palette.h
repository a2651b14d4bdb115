#pragma once

#include "tools/artgen/color.h"

// The colours the pictures share, so that they agree with one another and with the screens
// they are shown on. Light falls from the top left in every picture.
namespace artgen::palette {

inline constexpr Rgb8 kKey{255, 0, 255};          // transparent in the masked pictures
inline constexpr Rgb kBeige{203, 189, 167};       // face of both dialogs and of the gas region
inline constexpr Rgb8 kParticleBlue{0, 0, 255};
inline constexpr Rgb8 kParticleGrey{128, 128, 128};

// Brushed steel of the container, darkest to brightest.
inline constexpr Rgb kSteelShadow{92, 100, 112};
inline constexpr Rgb kSteelDark{128, 137, 150};
inline constexpr Rgb kSteel{170, 178, 190};
inline constexpr Rgb kSteelLight{214, 220, 228};
inline constexpr Rgb kSteelShine{244, 246, 249};

// The light, calm inside of the container that the particles fly over.
inline constexpr Rgb kInsideShade{208, 214, 222};
inline constexpr Rgb kInside{233, 237, 242};
inline constexpr Rgb kInsideLit{241, 244, 247};

// Oak of the surface bar.
inline constexpr Rgb kWoodLight{214, 162, 104};
inline constexpr Rgb kWood{182, 124, 68};
inline constexpr Rgb kWoodDark{134, 84, 42};
inline constexpr Rgb kWoodEdgeLight{236, 196, 146};
inline constexpr Rgb kWoodEdgeDark{96, 58, 28};

// Brass of the square plate and the ink of its letter.
inline constexpr Rgb kBrassLight{252, 232, 160};
inline constexpr Rgb kBrass{222, 186, 100};
inline constexpr Rgb kBrassDark{168, 128, 52};
inline constexpr Rgb kBrassEdgeLight{255, 248, 214};
inline constexpr Rgb kBrassEdgeDark{124, 88, 30};
inline constexpr Rgb kInk{58, 36, 16};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace artgen::palette
