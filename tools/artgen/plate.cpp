#include "tools/artgen/art.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/palette.h"

namespace artgen {

Image SurfacePlate(const Font& font)
{
    // The bar fills the container's inside but for a pixel each side, and its lower edge is
    // the last row left visible above the gas region (the rows below are painted over).
    constexpr double kBarLeft = 0, kBarRight = 214, kBarTop = 25, kBarBottom = 50;
    constexpr double kSide = 44, kSquareTop = 3;
    constexpr double kMiddle = (kBarLeft + kBarRight) / 2;
    const PlateLayout plate{{kBarLeft, kBarTop, kBarRight, kBarBottom},
                            3,
                            2,
                            {kMiddle - kSide / 2, kSquareTop, kMiddle + kSide / 2, kSquareTop + kSide},
                            2,
                            40,
                            39,
                            false,
                            1};
    Canvas canvas(layout::kPlateWidth, layout::kPlateHeight);
    DrawSurfacePlate(canvas, font, plate);
    // The plate is only ever seen over the container's inside, so its rounded corners are
    // smoothed against that colour rather than the screen's.
    return FlattenKeyed(canvas, palette::kInside, palette::kKey);
}

}  // namespace artgen
