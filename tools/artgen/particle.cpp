/*
 * Paints a 3 by 3 sprite: a blue plus through the centre, grey in the corners.
 */
#include "tools/artgen/art.h"
#include "tools/artgen/palette.h"

namespace artgen {

Image ParticleSprite()
{
    Image sprite(3, 3, palette::kParticleGrey);
    for (int k = 0; k < 3; ++k) {
        sprite.At(1, k) = palette::kParticleBlue;
        sprite.At(k, 1) = palette::kParticleBlue;
    }
    return sprite;
}

}  // namespace artgen
