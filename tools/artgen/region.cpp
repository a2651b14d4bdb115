/*
 * Builds plane shapes as a bounding box paired with an inside test held in a closure. The basic
 * shapes capture their numbers by value; Union, Intersect, Minus and Offset capture whole regions
 * and forward to their Contains, so a combined shape is a tree of calls walked for each point. A
 * box must enclose its shape, because it limits where the shape is sampled.
 */
#include "tools/artgen/region.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace artgen {

Region::Region(Box bounds, std::function<bool(double, double)> inside)
    : m_bounds(bounds), m_inside(std::move(inside))
{
}

Region Rect(double x0, double y0, double x1, double y1)
{
    // Half-open, so of two rectangles that share an edge just one claims the points on it.
    return Region({x0, y0, x1, y1}, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

Region RoundRect(double x0, double y0, double x1, double y1, double radius)
{
    return Region({x0, y0, x1, y1}, [=](double x, double y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
            return false;
        // How far the point lies beyond the corner centres, 0 between them. For a box from (0, 0)
        // to (20, 20) with radius 5, the point (2, 1) gives 3 and 4, and 9 + 16 = 25 is just
        // inside. The radius should not exceed half the shorter side.
        const double dx = std::max({x0 + radius - x, 0.0, x - (x1 - radius)});
        const double dy = std::max({y0 + radius - y, 0.0, y - (y1 - radius)});
        return dx * dx + dy * dy <= radius * radius;
    });
}

Region Ellipse(double cx, double cy, double rx, double ry)
{
    return Region({cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
    });
}

Region Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }

Region Segment(Point a, Point b, double width)
{
    const double h = width / 2;
    const Box box{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
    return Region(box, [=](double x, double y) {
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double len2 = vx * vx + vy * vy;
        // The nearest point of the segment as a fraction of the way from a to b. The clamp makes
        // the ends round; equal end points give 0 and so a disc.
        const double t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
        const double dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
        return dx * dx + dy * dy <= h * h;
    });
}

Region ArcBand(Point c, double rInner, double rOuter, double from, double to)
{
    const Box box{c.x - rOuter, c.y - rOuter, c.x + rOuter, c.y + rOuter};
    return Region(box, [=](double x, double y) {
        const double dx = x - c.x, dy = c.y - y;
        const double r2 = dx * dx + dy * dy;
        if (r2 < rInner * rInner || r2 > rOuter * rOuter)
            return false;
        double angle = std::atan2(dy, dx);
        // atan2 yields -pi to pi, and this loop can raise an angle but not lower it, so from must
        // be at least -pi. With from -0.6 and to pi, an angle of -2 becomes about 4.28 and falls
        // outside.
        while (angle < from)
            angle += 2 * std::numbers::pi;
        return angle <= to;
    });
}

Region Polygon(std::vector<Point> corners)
{
    // Starting from the first corner means the list must not be empty.
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners)
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    return Region(box, [corners = std::move(corners)](double x, double y) {
        // Even-odd rule by counting edge crossings of a ray toward +x.
        bool inside = false;
        // j trails i by one and starts at the last corner, which brings in the closing edge.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& p = corners[i];
            const Point& q = corners[j];
            // A corner shared by two edges going the same way vertically counts once. Horizontal
            // edges fail the first test, so the division never sees a zero height.
            if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x)
                inside = !inside;
        }
        return inside;
    });
}

Region Union(Region a, Region b)
{
    // The box has to be worked out before the closure moves a and b away.
    const Box box{std::min(a.Bounds().x0, b.Bounds().x0), std::min(a.Bounds().y0, b.Bounds().y0),
                  std::max(a.Bounds().x1, b.Bounds().x1), std::max(a.Bounds().y1, b.Bounds().y1)};
    return Region(box, [a = std::move(a), b = std::move(b)](double x, double y) {
        return a.Contains(x, y) || b.Contains(x, y);
    });
}

Region Intersect(Region a, Region b)
{
    // Boxes that do not meet give a lower bound above the upper one.
    const Box box{std::max(a.Bounds().x0, b.Bounds().x0), std::max(a.Bounds().y0, b.Bounds().y0),
                  std::min(a.Bounds().x1, b.Bounds().x1), std::min(a.Bounds().y1, b.Bounds().y1)};
    return Region(box, [a = std::move(a), b = std::move(b)](double x, double y) {
        return a.Contains(x, y) && b.Contains(x, y);
    });
}

Region Minus(Region a, Region b)
{
    // Taking points away cannot enlarge a shape, so the box of a still encloses the result.
    const Box box = a.Bounds();
    return Region(box, [a = std::move(a), b = std::move(b)](double x, double y) {
        return a.Contains(x, y) && !b.Contains(x, y);
    });
}

Region Offset(Region shape, double dx, double dy)
{
    const Box& b = shape.Bounds();
    const Box box{b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
    // The point is shifted back instead of the shape forward: with dx = 3, x = 10 asks the shape
    // about x = 7.
    return Region(box, [shape = std::move(shape), dx, dy](double x, double y) { return shape.Contains(x - dx, y - dy); });
}

}  // namespace artgen
