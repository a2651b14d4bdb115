/*
 * Builds the icon as one string of SVG text and then writes it out in one go. The shapes come from
 * the same layout the pixel icon uses and are emitted from back to front, since later SVG elements
 * cover earlier ones. Gradients and clip paths go into the defs block and the shapes refer to them
 * by id, so an id has to change in both places. The helpers only return pieces of text and share
 * no state.
 */
#include "tools/artgen/icon.h"

#include "tools/artgen/art.h"
#include "tools/artgen/palette.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

namespace {

namespace p = palette;

// The drawing is the one of the largest icon, whose shapes lie on whole pixels: the desktop
// scales it from there.
constexpr int kSize = 256;
// The oak's colours down the middle of the bar, two stops for each pixel.
constexpr int kGrainStopsPerPixel = 2;

std::string Number(double v)
{
    // Six significant digits without trailing zeros, so 8.0 is written as 8 and 80.5 stays 80.5.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Hex(Rgb color)
{
    const Rgb8 c = ToBytes(color);
    // The hash, six hex digits and the terminator fill these eight bytes exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The offset moves the rectangle and leaves its size alone. The text ends in a line break, which
// ClipPath relies on.
std::string RectTag(const Box& b, const std::string& fill, double radius = 0, double dx = 0, double dy = 0)
{
    std::string tag = "<rect x=\"" + Number(b.x0 + dx) + "\" y=\"" + Number(b.y0 + dy) + "\" width=\"" +
                      Number(b.x1 - b.x0) + "\" height=\"" + Number(b.y1 - b.y0) + "\"";
    if (radius > 0)
        tag += " rx=\"" + Number(radius) + "\"";
    return tag + " fill=\"" + fill + "\"/>\n";
}

std::string Gradient(const std::string& id, Point from, Point to, const std::vector<Stop>& stops)
{
    // With user space units the end points are picture pixels, not fractions of the filled shape,
    // so a shape can be shifted without dragging its colours along.
    std::string tag = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + Number(from.x) +
                      "\" y1=\"" + Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" + Number(to.y) + "\">\n";
    for (const Stop& stop : stops)
        tag += "  <stop offset=\"" + Number(stop.t) + "\" stop-color=\"" + Hex(stop.color) + "\"/>\n";
    return tag + "</linearGradient>\n";
}

std::string ClipPath(const std::string& id, const std::string& shape)
{
    // Drops the shape's last character, the line break that RectTag adds.
    return "<clipPath id=\"" + id + "\">" + shape.substr(0, shape.size() - 1) + "</clipPath>\n";
}

}  // namespace

void WriteIconSvg(const std::filesystem::path& path, const Font& font)
{
    const IconLayout l = LayOutIcon(kSize);
    const PlateLayout& plate = l.plate;
    const Box& bar = plate.bar;
    const Box& sq = plate.square;
    const double b = plate.barBevel, sb = plate.squareBevel;

    // Samples the same wood, seed included, that the drawn plate uses. The bar spans y 80 to 128
    // here, so there are 96 steps of half a pixel and, with both ends included, 97 stops.
    std::vector<Stop> grain;
    const Paint wood = Wood(7);
    const int stops = kGrainStopsPerPixel * int(bar.y1 - bar.y0);
    for (int i = 0; i <= stops; ++i) {
        const double t = double(i) / stops;
        grain.push_back({t, wood((bar.x0 + bar.x1) / 2, bar.y0 + t * (bar.y1 - bar.y0))});
    }

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(l.size) + "\" height=\"" +
                      Number(l.size) + "\" viewBox=\"0 0 " + Number(l.size) + " " + Number(l.size) + "\">\n"
                      "<title>Tourbelin</title>\n<defs>\n";
    svg += Gradient("steel", {l.steel.x0, 0}, {l.steel.x1, 0}, {{0, p::kSteelShine}, {1, p::kSteelDark}});
    svg += Gradient("inside", {l.inside.x0, 0}, {l.inside.x1, 0},
                    {{0, p::kInsideShade}, {0.6, p::kInsideLit}, {1, p::kInside}});
    svg += Gradient("oak", {0, bar.y0}, {0, bar.y1}, grain);
    svg += Gradient("brass", {sq.x0, sq.y0}, {sq.x1, sq.y1},
                    {{0, p::kBrassLight}, {0.55, p::kBrass}, {1, p::kBrassDark}});
    svg += ClipPath("bar", RectTag(bar, "#000", plate.barRadius));
    svg += ClipPath("bar-lit", RectTag(bar, "#000", plate.barRadius, -b, -b));
    svg += "</defs>\n";

    // The container.
    svg += RectTag(l.outer, Hex(p::kSteelShadow));
    svg += RectTag(l.steel, "url(#steel)");
    svg += RectTag(l.inside, "url(#inside)");

    // The bar, raised: dark edges all round, light ones up and left, the oak between.
    svg += RectTag(bar, Hex(p::kWoodEdgeDark), plate.barRadius);
    // The clips stand in for the region intersections in Bevel. The light copy, shifted up and
    // left, is cut to the bar; the oak, shifted down and right, is cut to both, leaving a rim 8
    // pixels wide. The outer group stays open so that the square's shadow is cut to the bar too.
    svg += "<g clip-path=\"url(#bar)\">\n" + RectTag(bar, Hex(p::kWoodEdgeLight), plate.barRadius, -b, -b);
    svg += "<g clip-path=\"url(#bar-lit)\">" + RectTag(bar, "url(#oak)", plate.barRadius, b, b) + "</g>\n";
    // The square's shadow on the bar, down and to the right.
    svg += "<path fill=\"#000\" fill-opacity=\"0.35\" d=\"M" + Number(sq.x1) + " " + Number(sq.y0 + sb) + "H" +
           Number(sq.x1 + sb) + "V" + Number(sq.y1 + sb) + "H" + Number(sq.x0 + sb) + "V" + Number(sq.y1) + "H" +
           Number(sq.x1) + "Z\"/>\n</g>\n";

    // The brass square, raised, and its engraved letter with the lit lower wall of the groove.
    svg += RectTag(sq, Hex(p::kBrassEdgeDark));
    // Square corners need no clipping: each smaller rectangle leaves part of the one beneath
    // showing, dark at the right and bottom, then light at the top and left.
    svg += RectTag({sq.x0, sq.y0, sq.x1 - sb, sq.y1 - sb}, Hex(p::kBrassEdgeLight));
    svg += RectTag({sq.x0 + sb, sq.y0 + sb, sq.x1 - sb, sq.y1 - sb}, "url(#brass)");
    const std::string letter =
        font.OutlineCentred("S", plate.letterSize, (sq.x0 + sq.x1) / 2, plate.letterBaseline);
    // The lit copy must come before the ink, which covers all of it but a sliver at the lower
    // right.
    const std::string light = Number(plate.letterLight);
    svg += "<path transform=\"translate(" + light + " " + light + ")\" fill=\"" + Hex(p::kBrassEdgeLight) + "\" d=\"" +
           letter + "\"/>\n";
    svg += "<path fill=\"" + Hex(p::kInk) + "\" d=\"" + letter + "\"/>\n";

    // The particles: the sprite's grey square under its blue cross.
    const Image sprite = ParticleSprite();
    const double c = l.particleCell;
    for (const Point& at : l.particles) {
        const double side = sprite.width * c;
        svg += RectTag({at.x, at.y, at.x + side, at.y + side}, Hex(ToReal(sprite.At(0, 0))));
        // Traces the cross clockwise from the top arm's left corner in steps of one cell. This
        // relies on a sprite three cells wide, with grey in its corner and blue at its centre.
        svg += "<path fill=\"" + Hex(ToReal(sprite.At(1, 1))) + "\" d=\"M" + Number(at.x + c) + " " + Number(at.y) +
               "h" + Number(c) + "v" + Number(c) + "h" + Number(c) + "v" + Number(c) + "h" + Number(-c) + "v" +
               Number(c) + "h" + Number(-c) + "v" + Number(-c) + "h" + Number(-c) + "v" + Number(-c) + "h" +
               Number(c) + "Z\"/>\n";
    }
    svg += "</svg>\n";

    // Binary mode keeps the line breaks the same on every platform. A failed open or write leaves
    // the stream in a failed state, so the one test after flushing catches both.
    std::ofstream out(path, std::ios::binary);
    out << svg;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace artgen
