#pragma once

#include "tools/artgen/canvas.h"
#include "tools/artgen/font.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/region.h"

namespace artgen {

// Fills the shape as a raised (or, pressed, a sunken) surface lit from the top left: an edge
// of the given width, light on the upper left and dark on the lower right, around the face.
void Bevel(Canvas& canvas, const Region& shape, double width, const Paint& light, const Paint& dark, const Paint& face);

// Oak with its grain running along x.
Paint Wood(unsigned seed);

// The shadow of the shape, moved by (dx, dy) and blurred over `spread` pixels.
void SoftShadow(Canvas& canvas, const Region& shape, double dx, double dy, double spread, double strength);

// The surface marked S: a wooden bar with a raised brass square in its middle, engraved
// with the letter. Sizes are in pixels of the target picture.
struct PlateLayout {
    Box bar;
    double barRadius;
    double barBevel;
    Box square;
    double squareBevel;
    int letterSize;
    int letterBaseline;
    bool letterHinted;
    int letterLight;  // how far the groove's lit wall shows below and right of the letter; 0 for none
};
void DrawSurfacePlate(Canvas& canvas, const Font& font, const PlateLayout& layout);

}  // namespace artgen
