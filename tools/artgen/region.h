#pragma once

#include <functional>
#include <vector>

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned bounds in pixel coordinates; pixel (i, j) covers [i, i+1) x [j, j+1).
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A plane shape given by an inside test, with bounds that limit where it is sampled.
class Region {
public:
    Region(Box bounds, std::function<bool(double, double)> inside);

    bool Contains(double x, double y) const { return m_inside(x, y); }
    const Box& Bounds() const { return m_bounds; }

private:
    Box m_bounds;
    std::function<bool(double, double)> m_inside;
};

Region Rect(double x0, double y0, double x1, double y1);
Region RoundRect(double x0, double y0, double x1, double y1, double radius);
Region Ellipse(double cx, double cy, double rx, double ry);
Region Circle(double cx, double cy, double r);
// A stroke of the given width along the segment a-b, with round ends.
Region Segment(Point a, Point b, double width);
// Points between the two radii whose angle (radians, y pointing down, counter-clockwise on
// screen as the angle grows) lies from `from` to `to`.
Region ArcBand(Point centre, double rInner, double rOuter, double from, double to);
Region Polygon(std::vector<Point> corners);

Region Union(Region a, Region b);
Region Intersect(Region a, Region b);
Region Minus(Region a, Region b);
Region Offset(Region shape, double dx, double dy);

}  // namespace artgen
