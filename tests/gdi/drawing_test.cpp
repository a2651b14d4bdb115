// Lines, rectangle fills and single pixels.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "tests/gdi/gdi_fixture.h"

using gdi_test::Canvas;

namespace {

// Checks lines, fills and single pixels by drawing on small bitmaps and reading the result back
// from the bitmap's surface. Where the shape matters, the coordinates holding exactly the ink
// colour are gathered into a set and compared whole, so a missing pixel and a stray one both fail.
// The table tests make a fresh canvas for each row, because ink left by one case would be counted
// in the next.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 50);

using Pixels = std::set<std::pair<int, int>>;

// A pixel counts only if it equals kInk exactly, so a blended or wrong colour shows up as a
// missing pixel. The result is a set, so the expected pixels may be listed in drawing order.
Pixels Inked(const Canvas& canvas)
{
    Pixels inked;
    for (int y = 0; y < canvas.pixels().Height(); ++y)
        for (int x = 0; x < canvas.pixels().Width(); ++x)
            if (canvas.at(x, y) == kInk)
                inked.insert({x, y});
    return inked;
}

// A canvas of paper with an ink pen selected.
class LineCanvas {
public:
    LineCanvas(int width, int height, int style = PS_SOLID)
        : canvas(Canvas::Color(width, height)), m_pen(CreatePen(style, 1, kInk))
    {
        canvas.Fill(kPaper);
        m_previous = SelectObject(canvas.dc(), m_pen);
    }
    // The pen must leave the DC before DeleteObject, which refuses an object that is still
    // selected. This body runs before the canvas member is destroyed, so the DC is still alive
    // here.
    ~LineCanvas()
    {
        SelectObject(canvas.dc(), m_previous);
        DeleteObject(m_pen);
    }
    LineCanvas(const LineCanvas&) = delete;
    LineCanvas& operator=(const LineCanvas&) = delete;

    // Nothing is cleared between calls: the result holds all ink on the canvas, including that of
    // earlier lines.
    Pixels Line(int x0, int y0, int x1, int y1)
    {
        MoveToEx(canvas.dc(), x0, y0, nullptr);
        LineTo(canvas.dc(), x1, y1);
        return Inked(canvas);
    }

    Canvas canvas;

private:
    HPEN m_pen;
    HGDIOBJ m_previous;
};

}  // namespace

// The end point is never drawn, in any direction.
TEST(Lines, EndPointIsNotDrawn)
{
    // In the shallow case y rises by half a pixel a step: at x = 1 the exact y is 0.5 and row 1 is
    // drawn, at x = 3 it is 1.5 and row 2 is drawn. In the steep case x is 0.33 at y = 1, which
    // stays in column 0, and 0.67 at y = 2, which goes to column 1.
    const struct {
        const char* name;
        int x0, y0, x1, y1;
        Pixels expected;
    } cases[] = {
        {"right", 1, 2, 4, 2, {{1, 2}, {2, 2}, {3, 2}}},
        {"left", 4, 2, 1, 2, {{4, 2}, {3, 2}, {2, 2}}},
        {"down", 3, 0, 3, 3, {{3, 0}, {3, 1}, {3, 2}}},
        {"up", 3, 3, 3, 0, {{3, 3}, {3, 2}, {3, 1}}},
        {"diagonal down right", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"diagonal up left", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
        {"diagonal up right", 1, 4, 4, 1, {{1, 4}, {2, 3}, {3, 2}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"one pixel", 2, 2, 3, 2, {{2, 2}}},
        {"zero length", 2, 2, 2, 2, {}},
    };
    for (const auto& c : cases) {
        LineCanvas lines(6, 6);
        EXPECT_EQ(lines.Line(c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
    }
}

TEST(Lines, LineToMovesTheCurrentPositionAndChains)
{
    LineCanvas lines(4, 4);
    MoveToEx(lines.canvas.dc(), 0, 0, nullptr);
    LineTo(lines.canvas.dc(), 3, 0);
    // This line starts at (3, 0), the end the first one left out, so the corner is filled by the
    // second line and only (3, 3) stays paper.
    LineTo(lines.canvas.dc(), 3, 3);
    POINT position{};
    // The old position comes back through the last argument; the move itself does not matter here.
    MoveToEx(lines.canvas.dc(), 0, 0, &position);
    EXPECT_EQ(position.x, 3);
    EXPECT_EQ(position.y, 3);
    EXPECT_EQ(Inked(lines.canvas), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

// Lines clip to the bitmap; the far ends may lie anywhere.
TEST(Lines, ClippedToTheSurface)
{
    // Clipping must not shift the pixels: the diagonal from (-2, -2) passes (0, 0) and (1, 1), and
    // (2, 2) is its undrawn end. An end at 100000000 is still drawn up to the edge, while one at
    // INT_MAX drops the whole line, even the part that would be visible.
    const struct {
        const char* name;
        int x0, y0, x1, y1;
        Pixels expected;
    } cases[] = {
        {"through", -10, 1, 10, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"column past the bottom", 2, 2, 2, 100000000, {{2, 2}, {2, 3}}},
        {"diagonal from outside", -2, -2, 2, 2, {{0, 0}, {1, 1}}},
        {"wholly outside", 5, 0, 5, 4, {}},
        {"beyond the coordinate range", 0, 0, INT_MAX, 0, {}},
    };
    for (const auto& c : cases) {
        LineCanvas lines(4, 4);
        EXPECT_EQ(lines.Line(c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
    }
}

TEST(Lines, NullPenDrawsNothingButMoves)
{
    // The null pen is created with the ink colour, so anything it drew would be found by Inked.
    LineCanvas lines(4, 4, PS_NULL);
    EXPECT_TRUE(lines.Line(0, 0, 3, 0).empty());
    SelectObject(lines.canvas.dc(), GetStockObject(NULL_PEN));
    EXPECT_TRUE(lines.Line(0, 1, 3, 1).empty());
    POINT position{};
    MoveToEx(lines.canvas.dc(), 0, 0, &position);
    EXPECT_EQ(position.x, 3);
    EXPECT_EQ(position.y, 1);
}

TEST(Lines, PenColourOnMonochrome)
{
    Canvas canvas = Canvas::Mono(3, 1);
    // The colour is light but not white, and must still come out as white on a bitmap of one bit a
    // pixel.
    HPEN light = CreatePen(PS_SOLID, 1, RGB(250, 200, 150));
    HGDIOBJ previous = SelectObject(canvas.dc(), light);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 2, 0);
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(1, 0), RGB(255, 255, 255));
    // The excluded end point keeps the 0 bit of the new bitmap, which reads as black.
    EXPECT_EQ(canvas.at(2, 0), RGB(0, 0, 0));
    SelectObject(canvas.dc(), previous);
    DeleteObject(light);
}

TEST(Fills, FillRectExcludesRightAndBottomEdges)
{
    Canvas canvas = Canvas::Color(5, 5);
    canvas.Fill(kPaper);
    HBRUSH ink = CreateSolidBrush(kInk);
    // Columns 1 to 3 and rows 2 to 3 are covered, 3 x 2 = 6 pixels.
    const RECT rect{1, 2, 4, 4};
    EXPECT_TRUE(FillRect(canvas.dc(), &rect, ink));
    EXPECT_EQ(Inked(canvas), (Pixels{{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    // Inverted or empty rectangles paint nothing; the selected brush is unchanged.
    const RECT inverted{4, 4, 1, 1};
    // The width of this rectangle does not fit in an int, so it has to be clipped to the bitmap
    // without computing right minus left as one. All 5 x 5 = 25 pixels must then be ink.
    const RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    FillRect(canvas.dc(), &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Inked(canvas).size(), 6u);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    FillRect(canvas.dc(), &huge, ink);
    EXPECT_EQ(Inked(canvas).size(), 25u);
    DeleteObject(ink);
}

TEST(Pixels, GetAndSetInsideAndOutside)
{
    Canvas canvas = Canvas::Color(3, 2);
    EXPECT_EQ(SetPixel(canvas.dc(), 2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 1), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), RGB(0, 0, 0));
    // One point just past each edge of the 3 x 2 bitmap, then a pair of extreme values. Both calls
    // report CLR_INVALID, which cannot be mistaken for a colour made by RGB.
    for (const POINT p : {POINT{3, 0}, POINT{0, 2}, POINT{-1, 0}, POINT{0, -1}, POINT{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(GetPixel(canvas.dc(), p.x, p.y), CLR_INVALID);
        EXPECT_EQ(SetPixel(canvas.dc(), p.x, p.y, RGB(9, 9, 9)), CLR_INVALID);
    }
}
