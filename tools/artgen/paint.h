#pragma once

#include "tools/artgen/color.h"
#include "tools/artgen/region.h"

#include <functional>
#include <vector>

namespace artgen {

// The colour of a fill at a point of the plane.
using Paint = std::function<Rgb(double x, double y)>;

struct Stop {
    double t;
    Rgb color;
};

// Piecewise linear ramp through the stops (sorted by t); clamped at both ends.
Rgb Ramp(const std::vector<Stop>& stops, double t);

Paint Solid(Rgb color);
// Ramp along the line from `from` (t = 0) to `to` (t = 1).
Paint Linear(Point from, Point to, std::vector<Stop> stops);
// Ramp by distance from the centre, t = 1 at the radius.
Paint Radial(Point centre, double radius, std::vector<Stop> stops);
// A colour that changes across x only, the same on every row.
Paint Columns(std::function<Rgb(double x)> shade);

}  // namespace artgen
