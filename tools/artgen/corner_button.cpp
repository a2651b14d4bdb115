/*
 * Paints a small button with a disc, a magnifier and a caption on a bevelled dark face, released
 * or pressed. CornerButton lays the parts down from back to front on one canvas, since later fills
 * cover earlier ones, and flattens the result to an opaque picture. The pressed state changes only
 * the colours and a one-pixel shift that is handed to each part.
 */
#include "tools/artgen/art.h"
#include "tools/artgen/materials.h"
#include "tools/artgen/palette.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

namespace p = palette;

constexpr Rgb kFaceTop{34, 40, 80}, kFaceBottom{8, 10, 30};
constexpr Rgb kEdgeLight{96, 108, 156}, kEdgeDark{0, 0, 6};
constexpr Rgb kCaption{96, 232, 96};

// The silver of a disc, with the rainbow sheen of its tracks turning with the angle.
Paint DiscSheen(Point c)
{
    // The centre is captured by value because the paint is used after this function has returned.
    return [c](double x, double y) {
        const double angle = std::atan2(y - c.y, x - c.x);
        // Two opposite highlights: the cosine peaks at -45 and 135 degrees, which with y down is
        // upper right and lower left.
        const double glint = 0.5 + 0.5 * std::cos(2 * (angle + std::numbers::pi / 4));
        // The angle as a fraction of a turn, 0 up to 1. Adding 1.25 keeps the operand of fmod
        // positive: angle 0 gives 0.25. The first and last hues are equal, so no seam shows where
        // the fraction wraps.
        const double turn = std::fmod(angle / (2 * std::numbers::pi) + 1.25, 1.0);
        const Rgb hue = Ramp({{0, {255, 186, 222}},
                              {0.25, {255, 238, 168}},
                              {0.5, {168, 236, 255}},
                              {0.75, {204, 188, 255}},
                              {1, {255, 186, 222}}},
                             turn);
        return Mix(Mix(p::kSteel, p::kWhite, glint * 0.75), hue, 0.3);
    };
}

void DrawDisc(Canvas& canvas, Point c)
{
    canvas.Fill(Circle(c.x, c.y, 10), Solid(p::kSteelShadow));
    canvas.Fill(Circle(c.x, c.y, 9.3), DiscSheen(c));
    canvas.Fill(Circle(c.x, c.y, 3.8), Solid({176, 186, 200}));
    canvas.Fill(Circle(c.x, c.y, 1.8), Solid(kFaceBottom));
}

void DrawMagnifier(Canvas& canvas, Point c)
{
    const double rim = 6, glass = 4.6;
    // The handle comes first so that the rim, drawn last, covers its inner end.
    canvas.Fill(Segment({c.x + 4.2, c.y + 4.2}, {c.x + 8.4, c.y + 8.4}, 3.4),
                Linear({c.x + 5, c.y + 7}, {c.x + 7, c.y + 5}, {{0, {236, 176, 84}}, {1, {112, 64, 18}}}));
    canvas.Fill(Circle(c.x, c.y, glass), Solid({200, 228, 255}), 0.35);
    canvas.Fill(ArcBand(c, 2.4, 3.4, 1.9, 2.9), Solid(p::kWhite), 0.8);
    // Only the ring between the two radii is painted, which leaves the tinted glass and its glint
    // visible.
    canvas.Fill(Minus(Circle(c.x, c.y, rim), Circle(c.x, c.y, glass)),
                Linear({c.x - rim, c.y - rim}, {c.x + rim, c.y + rim}, {{0, p::kSteelShine}, {1, p::kSteelShadow}}));
}

}  // namespace

Image CornerButton(const Font& font, bool pressed)
{
    Canvas canvas(layout::kCornerWidth, layout::kCornerHeight);
    const double w = layout::kCornerWidth, h = layout::kCornerHeight;
    // Pressed, the edges swap their light and everything on the face sits a pixel lower right.
    const Paint face = Linear({0, 0}, {0, h}, {{0, pressed ? kFaceBottom : kFaceTop}, {1, kFaceBottom}});
    Bevel(canvas, Rect(0, 0, w, h), 2, Solid(pressed ? kEdgeDark : kEdgeLight), Solid(pressed ? kEdgeLight : kEdgeDark),
          face);
    const double shift = pressed ? 1 : 0;
    DrawDisc(canvas, {14 + shift, 13 + shift});
    DrawMagnifier(canvas, {22.5 + shift, 17.5 + shift});

    Mask caption = font.RenderCentred("INFO", 9, w / 2 + shift, 34 + int(shift), true);
    // The shadow is the same mask moved one pixel right and down, so the text is rendered once. It
    // must be painted before the caption.
    Mask shadow = caption;
    ++shadow.left;
    ++shadow.top;
    canvas.Fill(shadow, Solid(p::kBlack));
    canvas.Fill(caption, Solid(pressed ? Mix(kCaption, p::kBlack, 0.15) : kCaption));
    return Flatten(canvas, kFaceBottom);
}

}  // namespace artgen
