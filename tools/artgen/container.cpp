#include "tools/artgen/art.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/palette.h"

namespace artgen {

namespace {

namespace p = palette;

// Columns of the cylinder. The inside spans exactly the columns that the gas region shows,
// so the picture drawn in the background and the one drawn into the gas region meet with
// their walls in the same place.
constexpr double kLeftOuter = 4, kLeftInner = 13;
constexpr double kRightInner = 229, kRightOuter = 238;
constexpr double kAxis = (kLeftInner + kRightInner) / 2;

// Rows. The rim is a thick lip seen a little from above, so its front looks deeper than its
// back; the floor and the top of the foot are what shows below the gas region.
constexpr double kRimCentre = 17.5, kRimOuterRadius = 10.5;
constexpr double kOpeningCentre = 15, kOpeningRadius = 5.5;
constexpr double kFloor = 320, kFootTop = 322, kFootBottom = 346;

// Graduation ticks on the left wall, evenly spaced down to just above the floor.
constexpr int kTicks = 7;
constexpr int kLowestTick = 310, kTickSpacing = 36;
constexpr Rgb kTick{58, 64, 76};

// Across the inside: shaded by the left wall next to it, lit toward the right.
Rgb InsideShade(double x)
{
    return Ramp({{kLeftInner, p::kInsideShade},
                 {kLeftInner + 10, p::kInside},
                 {kAxis + 40, p::kInsideLit},
                 {kRightInner - 6, p::kInside},
                 {kRightInner, p::kInsideShade}},
                x);
}

// Each wall is rounded: the left one catches the light on its outer half, the right one on
// its inner half, which faces the light.
Rgb LeftWallShade(double x)
{
    return Ramp({{kLeftOuter, p::kSteelDark},
                 {kLeftOuter + 2.5, p::kSteelShine},
                 {kLeftOuter + 5, p::kSteelLight},
                 {kLeftInner - 0.5, p::kSteelShadow}},
                x);
}

Rgb RightWallShade(double x)
{
    return Ramp({{kRightInner, p::kSteelDark},
                 {kRightInner + 2, p::kSteelShine},
                 {kRightInner + 5, p::kSteel},
                 {kRightOuter, p::kSteelShadow}},
                x);
}

// The rim and the foot are rings around the cylinder: light on the left, dark on the right.
Rgb RingShade(double x)
{
    return Ramp({{kLeftOuter - 2, p::kSteelDark},
                 {kLeftOuter + 12, p::kSteelShine},
                 {kAxis - 30, p::kSteelLight},
                 {kAxis + 50, p::kSteel},
                 {kRightOuter + 1, p::kSteelShadow}},
                x);
}

void DrawWalls(Canvas& canvas)
{
    canvas.Fill(Rect(kLeftInner, kRimCentre, kRightInner, kFootTop), Columns(InsideShade));
    canvas.Fill(Rect(kLeftOuter, kRimCentre, kLeftInner, kFootTop), Columns(LeftWallShade));
    canvas.Fill(Rect(kRightInner, kRimCentre, kRightOuter, kFootTop), Columns(RightWallShade));
}

void DrawTicks(Canvas& canvas)
{
    for (int k = 0; k < kTicks; ++k) {
        const double y = kLowestTick - k * kTickSpacing;
        const double left = k % 2 == 0 ? kLeftOuter : kLeftOuter + 4;
        // Engraved: a dark groove with a bright lower lip.
        canvas.Fill(Rect(left, y, kLeftInner, y + 1), Solid(kTick));
        canvas.Fill(Rect(left, y + 1, kLeftInner, y + 2), Solid(p::kSteelShine));
    }
}

void DrawRim(Canvas& canvas)
{
    const double rx = kAxis - kLeftOuter + 2;
    const Region opening = Ellipse(kAxis, kOpeningCentre, kAxis - kLeftInner, kOpeningRadius);
    canvas.Fill(Ellipse(kAxis, kRimCentre, rx, kRimOuterRadius), Solid(p::kSteelShadow));
    // The lip's front face, then its top, which faces the light and is the brightest part.
    canvas.Fill(Ellipse(kAxis, kRimCentre - 0.6, rx - 0.8, kRimOuterRadius - 0.9),
                Columns([](double x) { return Mix(RingShade(x), p::kSteelDark, 0.3); }));
    canvas.Fill(Ellipse(kAxis, kOpeningCentre, rx - 1.6, kOpeningRadius + 2.6),
                Linear({0, kOpeningCentre - 8}, {0, kOpeningCentre + 8}, {{0, p::kSteelShine}, {1, p::kSteelLight}}));
    // Looking down into the opening: the far inside wall, darker under the rim.
    canvas.Fill(opening, Linear({0, kOpeningCentre - kOpeningRadius}, {0, kOpeningCentre + kOpeningRadius},
                                {{0, p::kSteelDark}, {0.6, p::kInsideShade}, {1, p::kInside}}));
    canvas.Fill(Minus(opening, Offset(opening, 0, 1.2)), Solid(p::kSteelShadow), 0.7);
}

void DrawFoot(Canvas& canvas)
{
    // The floor meets the front of the foot in a shadowed corner.
    canvas.Fill(Rect(kLeftInner, kFloor, kRightInner, kFootTop),
                Linear({0, kFloor}, {0, kFootTop}, {{0, p::kInsideShade}, {1, p::kSteelDark}}));
    const Region foot = RoundRect(kLeftOuter - 3, kFootTop, kRightOuter + 1, kFootBottom, 3);
    Bevel(canvas, foot, 1.5, Solid(p::kSteelShine), Solid(p::kSteelShadow), Columns(RingShade));
    // A groove across the foot's front gives it a turned, machined look.
    canvas.Fill(Rect(kLeftOuter - 1, kFootTop + 6, kRightOuter, kFootTop + 7), Solid(p::kSteelShadow), 0.6);
    canvas.Fill(Rect(kLeftOuter - 1, kFootTop + 7, kRightOuter, kFootTop + 8), Solid(p::kSteelShine), 0.6);
}

}  // namespace

Image Container()
{
    Canvas canvas(layout::kContainerWidth, layout::kContainerHeight);
    DrawWalls(canvas);
    DrawTicks(canvas);
    DrawRim(canvas);
    DrawFoot(canvas);
    return FlattenKeyed(canvas, p::kBeige, p::kKey);
}

}  // namespace artgen
