/*
 * Checks the skin's colour arithmetic against tables of exact results, then the bevel built on it,
 * pixel by pixel on a small canvas. The colours are chained: the faded teal that FadeColor must
 * produce is an input of the ShadeColor table, and the shades confirmed there are the ring colours
 * expected of DrawBevel. When several tests fail together, the arithmetic is therefore the place
 * to start. The bevel cases of one test share a canvas, so each case first repaints it in a colour
 * that no ring or face uses.
 */
#include "skin/shading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

#include "tests/afx/canvas.h"

namespace {

using afx_test::Canvas;

constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kBeige = RGB(203, 189, 167);
constexpr COLORREF kFadedTeal = RGB(142, 170, 155);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

testing::Message ColorText(COLORREF cr)
{
    // GetRValue and its siblings return a BYTE, which a stream prints as a character; the casts
    // make it a number.
    return testing::Message() << "RGB(" << int(GetRValue(cr)) << ", " << int(GetGValue(cr)) << ", "
                              << int(GetBValue(cr)) << ")";
}

TEST(ShadeColor, ScalesEachChannelTruncatingAndClamping)
{
    struct Case {
        int nLevel;
        COLORREF crColor;
        COLORREF crShaded;
    };
    // Level n scales a channel by (10 - n) / 10: level -3 turns 128 into 166.4 and so 166, level 3
    // turns 255 into 178.5 and so 178. Plain integer arithmetic would not pass, since 170 x 7 / 10
    // is exactly 119 where the table wants 118. At INT_MIN and INT_MAX the intermediate values
    // leave the range of int, yet a nonzero channel must still end at 255 or 0.
    const Case aCases[] = {
        // The button's rings: products truncated, never rounded.
        {-3, kTeal, RGB(0, 166, 166)},
        {-2, kTeal, RGB(0, 153, 153)},
        {-1, kTeal, RGB(0, 140, 140)},
        {0, kTeal, kTeal},
        {1, kTeal, RGB(0, 115, 115)},
        {2, kTeal, RGB(0, 102, 102)},
        {3, kTeal, RGB(0, 89, 89)},
        // The disabled button's rings; at level 3, 170 x 0.7 is just below 119.
        {-3, kFadedTeal, RGB(184, 221, 201)},
        {-2, kFadedTeal, RGB(170, 204, 186)},
        {-1, kFadedTeal, RGB(156, 187, 170)},
        {1, kFadedTeal, RGB(127, 153, 139)},
        {2, kFadedTeal, RGB(113, 136, 124)},
        {3, kFadedTeal, RGB(99, 118, 108)},
        // Red's 263.9 clamped to 255.
        {-3, kBeige, RGB(255, 245, 217)},
        {3, kWhite, RGB(178, 178, 178)},
        {-3, kBlack, kBlack},
        {3, kBlack, kBlack},
        {-1000, kBlack, kBlack},
        // A factor of 0 and below gives black.
        {10, kBeige, kBlack},
        {11, kBeige, kBlack},
        {-100, RGB(1, 2, 3), RGB(11, 22, 33)},
        {-10, RGB(100, 127, 128), RGB(200, 254, 255)},
        // The bits above blue are not a channel.
        {1, 0xFF000000 | kWhite, RGB(229, 229, 229)},
        {INT_MAX, kWhite, kBlack},
        {INT_MIN, RGB(1, 0, 200), RGB(255, 0, 255)},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(ShadeColor(c.nLevel, c.crColor), c.crShaded)
            << "level " << c.nLevel << " of " << ColorText(c.crColor) << " gives "
            << ColorText(ShadeColor(c.nLevel, c.crColor));
    }
}

TEST(FadeColor, GoesSeventyPerCentOfTheWayTruncatingTowardZero)
{
    struct Case {
        BOOL bEnabled;
        COLORREF crTowards;
        COLORREF crColor;
        COLORREF crFaded;
    };
    // Disabled, a channel c becomes c + (towards - c) x 70 / 100, the signed step being truncated
    // before it is added: white towards black is 255 - 178 = 77, where rounding down would give
    // 76. Enabled, the colour comes back untouched, bits above blue included.
    const Case aCases[] = {
        {TRUE, kBeige, kTeal, kTeal},
        {TRUE, kBeige, 0xFF000000 | kTeal, 0xFF000000 | kTeal},
        {FALSE, kBeige, kTeal, kFadedTeal},
        // (189 - 255) x 70 / 100 is -46, not -47.
        {FALSE, kBeige, RGB(255, 255, 0), RGB(219, 209, 116)},
        {FALSE, kWhite, kBlack, RGB(178, 178, 178)},
        {FALSE, kBlack, kWhite, RGB(77, 77, 77)},
        {FALSE, kBeige, kBeige, kBeige},
        {FALSE, RGB(10, 100, 200), RGB(200, 100, 10), RGB(67, 100, 143)},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(FadeColor(c.bEnabled, c.crTowards, c.crColor), c.crFaded)
            << (c.bEnabled ? "enabled " : "disabled ") << ColorText(c.crColor) << " towards "
            << ColorText(c.crTowards) << " gives " << ColorText(FadeColor(c.bEnabled, c.crTowards, c.crColor));
    }
}

constexpr int kCanvasWidth = 14;
constexpr int kCanvasHeight = 12;
constexpr COLORREF kOutside = RGB(1, 2, 3);

// A canvas that shows kOutside wherever the bevel did not draw.
class Bevel : public testing::Test {
protected:
    Bevel() { m_canvas.dc.FillSolidRect(0, 0, kCanvasWidth, kCanvasHeight, kOutside); }

    // Every pixel: kOutside outside rc, ring i (from 0) in its top-left colour
    // on its top and left edges short of their last pixel, in its
    // bottom-right colour on the rest of its outline, the face inside.
    template <std::size_t N>
    void ExpectRings(const RECT& rc, COLORREF crFace, const std::array<std::array<COLORREF, 2>, N>& aRings)
    {
        for (int y = 0; y < kCanvasHeight; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                COLORREF crExpected = kOutside;
                if (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom) {
                    // The distance to the nearest edge is the index of the ring: in {2, 1, 12, 10}
                    // the pixel (4, 3) is 2 from the left and 2 from the top, so it is in ring 2.
                    // Inside rc it cannot be negative, which the cast below relies on.
                    const int d = std::min({x - rc.left, y - rc.top, rc.right - 1 - x, rc.bottom - 1 - y});
                    crExpected = crFace;
                    // With N = 0 this is never true, so the empty array is not indexed and the
                    // face colour is expected throughout rc.
                    if (std::size_t(d) < N) {
                        // Both strict comparisons leave out the last pixel of the edge. In {2, 1,
                        // 12, 10} the corner (11, 1) is on the top edge, but 11 < 11 fails, so it
                        // takes the bottom-right colour.
                        const bool bTopLeft = (y == rc.top + d && x < rc.right - 1 - d) ||
                                              (x == rc.left + d && y < rc.bottom - 1 - d);
                        crExpected = aRings[std::size_t(d)][bTopLeft ? 0 : 1];
                    }
                }
                // A fatal assertion returns from this function only: one wrong pixel is reported
                // per case and the calling loop goes on.
                ASSERT_EQ(m_canvas.at(x, y), crExpected) << "at (" << x << ", " << y << ")";
            }
        }
    }

    Canvas m_canvas{kCanvasWidth, kCanvasHeight};
};

TEST_F(Bevel, EachStyleDrawsThreeRingsOfItsShades)
{
    using Rings = std::array<std::array<COLORREF, 2>, 3>;
    struct Case {
        const char* pszStyle;
        int nStyle;
        COLORREF crFace;
        Rings aRings;  // outer ring first: top-left, bottom-right
    };
    // The "in" styles start with level 1 at the outer edge and grow stronger inwards, 115, 102, 89
    // for the dark side of teal; the "out" styles run the other way. Sunken has the dark side at
    // the top left, raised at the bottom right.
    const Case aCases[] = {
        {"sunken in (a pressed button)",
         BEVEL_SUNKEN_IN,
         kTeal,
         {{{RGB(0, 115, 115), RGB(0, 140, 140)},
           {RGB(0, 102, 102), RGB(0, 153, 153)},
           {RGB(0, 89, 89), RGB(0, 166, 166)}}}},
        {"raised in",
         BEVEL_RAISED_IN,
         kTeal,
         {{{RGB(0, 140, 140), RGB(0, 115, 115)},
           {RGB(0, 153, 153), RGB(0, 102, 102)},
           {RGB(0, 166, 166), RGB(0, 89, 89)}}}},
        {"sunken out",
         BEVEL_SUNKEN_OUT,
         kTeal,
         {{{RGB(0, 89, 89), RGB(0, 166, 166)},
           {RGB(0, 102, 102), RGB(0, 153, 153)},
           {RGB(0, 115, 115), RGB(0, 140, 140)}}}},
        {"raised out (a released button)",
         BEVEL_RAISED_OUT,
         kTeal,
         {{{RGB(0, 166, 166), RGB(0, 89, 89)},
           {RGB(0, 153, 153), RGB(0, 102, 102)},
           {RGB(0, 140, 140), RGB(0, 115, 115)}}}},
        {"raised out (a disabled button)",
         BEVEL_RAISED_OUT,
         kFadedTeal,
         {{{RGB(184, 221, 201), RGB(99, 118, 108)},
           {RGB(170, 204, 186), RGB(113, 136, 124)},
           {RGB(156, 187, 170), RGB(127, 153, 139)}}}},
    };
    // Ten by nine pixels, so three rings leave a face of four by three, with a margin on every
    // side where spilt drawing would show.
    const RECT rc = {2, 1, 12, 10};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszStyle);
        m_canvas.dc.FillSolidRect(0, 0, kCanvasWidth, kCanvasHeight, kOutside);
        // A copy handed over as an lvalue, to show that insetting ring by ring does not alter the
        // caller's rectangle.
        CRect rcCaller(rc);
        DrawBevel(&m_canvas.dc, rcCaller, c.crFace, 3, c.nStyle);
        EXPECT_EQ(rcCaller, CRect(rc));
        ExpectRings(rc, c.crFace, c.aRings);
    }
}

TEST_F(Bevel, NoRingsOrAStyleWithoutRingsOnlyFills)
{
    struct Case {
        UINT nRings;
        int nStyle;
    };
    const Case aCases[] = {{0, BEVEL_RAISED_OUT}, {0, BEVEL_SUNKEN_IN}, {3, BEVEL_NONE}, {3, 5}, {3, -1}};
    const RECT rc = {3, 2, 11, 9};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nRings << " rings of style " << c.nStyle);
        m_canvas.dc.FillSolidRect(0, 0, kCanvasWidth, kCanvasHeight, kOutside);
        DrawBevel(&m_canvas.dc, rc, kTeal, c.nRings, c.nStyle);
        ExpectRings(rc, kTeal, std::array<std::array<COLORREF, 2>, 0>{});
    }
}

// Rings past the middle of the rectangle have nowhere to go: they neither
// cover the rings outside them nor spill out, whatever the count.
TEST_F(Bevel, RingsThatDoNotFitChangeNothing)
{
    using Rings = std::array<std::array<COLORREF, 2>, 2>;
    // This style counts its shades from the outer edge, so the two outer rings look the same
    // whatever the count. In the 4 by 4 rectangle below they use up every pixel: 12 in the first
    // ring, 4 in the second, no face.
    const Rings aRaisedIn = {{{RGB(0, 140, 140), RGB(0, 115, 115)}, {RGB(0, 153, 153), RGB(0, 102, 102)}}};
    // The last two counts become negative when converted to int, and as unsigned numbers they are
    // far too large to loop through ring by ring.
    for (UINT nRings : {2u, 3u, 9u, UINT(INT_MAX) + 1u, UINT_MAX}) {
        SCOPED_TRACE(testing::Message() << nRings << " rings");
        m_canvas.dc.FillSolidRect(0, 0, kCanvasWidth, kCanvasHeight, kOutside);
        const RECT rc = {4, 3, 8, 7};
        DrawBevel(&m_canvas.dc, rc, kTeal, nRings, BEVEL_RAISED_IN);
        ExpectRings(rc, kTeal, aRaisedIn);
    }
}

}  // namespace
