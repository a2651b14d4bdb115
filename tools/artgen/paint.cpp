/*
 * Makes paints, functions that give a colour for a point, by turning the point into a position
 * along a list of colour stops.
 */
#include "tools/artgen/paint.h"

#include <cmath>
#include <utility>

namespace artgen {

Rgb Ramp(const std::vector<Stop>& stops, double t)
{
    // Needs at least one stop.
    if (t <= stops.front().t)
        return stops.front().color;
    // Here t is past the previous stop, so the divisor is positive even when two stops coincide.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            return Mix(a.color, b.color, (t - a.t) / (b.t - a.t));
        }
    }
    return stops.back().color;
}

Paint Solid(Rgb color)
{
    return [color](double, double) { return color; };
}

Paint Linear(Point from, Point to, std::vector<Stop> stops)
{
    const double vx = to.x - from.x, vy = to.y - from.y;
    const double len2 = vx * vx + vy * vy;
    // Projects the point onto the line, whose ends must differ. From x 24 to 232, x 128 gives 0.5
    // on every row.
    return [=, stops = std::move(stops)](double x, double y) {
        return Ramp(stops, ((x - from.x) * vx + (y - from.y) * vy) / len2);
    };
}

Paint Radial(Point centre, double radius, std::vector<Stop> stops)
{
    return [=, stops = std::move(stops)](double x, double y) {
        return Ramp(stops, std::hypot(x - centre.x, y - centre.y) / radius);
    };
}

Paint Columns(std::function<Rgb(double x)> shade)
{
    return [shade = std::move(shade)](double x, double) { return shade(x); };
}

}  // namespace artgen
