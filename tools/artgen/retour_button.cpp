#include "tools/artgen/art.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/palette.h"

#include <numbers>

namespace artgen {

namespace {

namespace p = palette;

constexpr Rgb kBezel{16, 36, 96};
constexpr Rgb kDomeLight{162, 212, 255}, kDome{52, 122, 226}, kDomeDark{12, 44, 140};
constexpr Rgb kArrow{252, 252, 255}, kArrowShade{214, 228, 250}, kArrowShadow{10, 30, 100};
constexpr double kRadius = 19;

// A curved arrow that sweeps over the top from the right and points down on the left.
Region ReturnArrow(Point c)
{
    constexpr double kInner = 6.2, kOuter = 10;
    const Region arc = ArcBand(c, kInner, kOuter, -0.6, std::numbers::pi);
    const Region head = Polygon({{c.x - kOuter - 3.2, c.y}, {c.x - kInner + 3.2, c.y}, {c.x - (kInner + kOuter) / 2, c.y + 7}});
    return Union(arc, head);
}

}  // namespace

Image RetourButton(bool pressed)
{
    Canvas canvas(layout::kRetourWidth, layout::kRetourHeight);
    // Pressed, the button sinks: it moves a pixel down and right, loses most of its shadow,
    // and its dome takes the light from below as a hollow does.
    const double shift = pressed ? 1 : 0;
    const Point c{21.5 + shift, 21.5 + shift};
    const Region button = Circle(c.x, c.y, kRadius);
    if (pressed)
        SoftShadow(canvas, button, 0.5, 0.5, 1.5, 0.3);
    else
        SoftShadow(canvas, button, 1.5, 2, 3, 0.45);

    canvas.Fill(button, Solid(kBezel));
    const Point light = pressed ? Point{c.x + 7, c.y + 9} : Point{c.x - 7, c.y - 8};
    canvas.Fill(Circle(c.x, c.y, kRadius - 1.2),
                Radial(light, 30, {{0, kDomeLight}, {0.45, kDome}, {1, kDomeDark}}));
    canvas.Fill(Ellipse(c.x, c.y - 10, 11, 6), Linear({0, c.y - 16}, {0, c.y - 4}, {{0, p::kWhite}, {1, kDome}}),
                pressed ? 0.15 : 0.45);
    if (pressed)
        canvas.Fill(Minus(Circle(c.x, c.y, kRadius - 1.2), Circle(c.x + 1.5, c.y + 1.5, kRadius - 1.2)),
                    Solid(kArrowShadow), 0.5);

    const Point arrow{c.x, c.y + 1.5};
    canvas.Fill(ReturnArrow({arrow.x + 1, arrow.y + 1}), Solid(kArrowShadow), 0.6);
    canvas.Fill(ReturnArrow(arrow), Linear({0, arrow.y - 10}, {0, arrow.y + 8}, {{0, kArrow}, {1, kArrowShade}}));
    return Flatten(canvas, p::kBeige);
}

}  // namespace artgen
