// DCs on a shared surface, as the window system makes them: an origin, a
// clip rectangle, and the damage reported to whoever shows the surface.
#include <gtest/gtest.h>
#include <memory>

#include "platform/gdi/internal/dc.h"
#include "platform/gdi/surface_dc.h"
#include "tests/gdi/gdi_fixture.h"

namespace {

// An 8 by 6 surface with a DC that draws on it. The origin is the surface point where the DC's (0,
// 0) falls, while the clip is given in surface coordinates. The surface is declared before the DC
// because the constructor passes it to MakeSurfaceDC, and members are built in declaration order.
struct SurfaceDC {
    std::shared_ptr<plat::Surface> surface = std::make_shared<plat::Surface>(8, 6, plat::PixelFormat::Xrgb32);
    gdi_test::UniqueDC dc;

    SurfaceDC(POINT origin, RECT clip) : dc(plat::MakeSurfaceDC(surface, origin, clip)) {}
};

}  // namespace

TEST(SurfaceDC, DrawsThroughItsOriginWithinItsClip)
{
    SurfaceDC window({2, 1}, {1, 1, 5, 4});
    // Written straight to the rows, past the DC and its clip, so that pixels outside the clip have
    // a known colour to keep.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            window.surface->Row(y)[x] = 0x010101;
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // Moved by the origin this becomes (-8, -9) to (12, 11), which covers the whole surface, so
    // the clip alone decides what turns red.
    const RECT all{-10, -10, 10, 10};
    FillRect(window.dc.get(), &all, brush);
    DeleteObject(brush);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(window.surface->Color(x, y), x >= 1 && x < 5 && y >= 1 && y < 4 ? RGB(255, 0, 0) : RGB(1, 1, 1))
                << x << "," << y;
    EXPECT_EQ(SetPixel(window.dc.get(), 0, 0, RGB(0, 0, 255)), RGB(0, 0, 255));
    EXPECT_EQ(window.surface->Color(2, 1), RGB(0, 0, 255));
    // Column -1 is surface column 1, the first inside the clip. Column -2 is surface column 0, and
    // column 3 is surface column 5, the clip's exclusive right edge, so both of those read as
    // CLR_INVALID.
    EXPECT_EQ(GetPixel(window.dc.get(), -1, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(window.dc.get(), -2, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(window.dc.get(), 3, 0), CLR_INVALID);
}

// Blit sources are read only inside the source DC's clip.
TEST(SurfaceDC, BlitsFromAndToOtherDCs)
{
    SurfaceDC window({1, 1}, {0, 0, 4, 4});
    gdi_test::Canvas picture = gdi_test::Canvas::Color(2, 2);
    picture.Fill(RGB(0, 255, 0));
    // The 2 by 2 picture lands on surface (1, 1) to (3, 3), edges excluded, so (3, 3) stays black.
    BitBlt(window.dc.get(), 0, 0, 2, 2, picture.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(window.surface->Color(1, 1), RGB(0, 255, 0));
    EXPECT_EQ(window.surface->Color(2, 2), RGB(0, 255, 0));
    EXPECT_EQ(window.surface->Color(3, 3), RGB(0, 0, 0));

    gdi_test::Canvas copy = gdi_test::Canvas::Color(4, 4);
    copy.Fill(RGB(9, 9, 9));
    // The 4 by 4 source area is surface (1, 1) to (5, 5), but the clip ends at 4. Three rows of
    // three pixels are copied, and copy (3, 3), which would come from surface (4, 4), keeps its
    // grey.
    BitBlt(copy.dc(), 0, 0, 4, 4, window.dc.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(copy.at(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(copy.at(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(copy.at(3, 3), RGB(9, 9, 9));
}

TEST(SurfaceDC, HoldsNoBitmapAndMakesColourBitmaps)
{
    SurfaceDC window({0, 0}, {0, 0, 8, 6});
    gdi_test::UniqueBitmap bitmap = gdi_test::ColorBitmap(2, 2);
    EXPECT_EQ(SelectObject(window.dc.get(), bitmap.get()), nullptr);
    EXPECT_EQ(GetCurrentObject(window.dc.get(), OBJ_BITMAP), nullptr);
    // With no bitmap selected, the new bitmap's format follows the surface's.
    gdi_test::UniqueBitmap compatible(CreateCompatibleBitmap(window.dc.get(), 3, 3));
    ASSERT_NE(compatible.get(), nullptr);
    EXPECT_EQ(plat::GetBitmapSurface(compatible.get())->Format(), plat::PixelFormat::Xrgb32);
    EXPECT_EQ(GetDeviceCaps(window.dc.get(), HORZRES), 8);
    EXPECT_EQ(GetDeviceCaps(window.dc.get(), BITSPIXEL), 32);
    EXPECT_EQ(plat::MakeSurfaceDC(nullptr, {0, 0}, {0, 0, 1, 1}), nullptr);
}

// A clip reaching past the surface is cut to it.
TEST(SurfaceDC, ClipIsCutToTheSurface)
{
    // The origin does not shift the clip: left goes from -5 to 0, top stays 2, and right and
    // bottom go from 100 to 8 and 6.
    SurfaceDC window({-3, 4}, {-5, 2, 100, 100});
    const RECT& clip = plat::LookupHandleAs<plat::DeviceContext>(window.dc.get())->Clip();
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.top, 2);
    EXPECT_EQ(clip.right, 8);
    EXPECT_EQ(clip.bottom, 6);
}

TEST(SurfaceDC, DrawingReportsDamage)
{
    SurfaceDC window({1, 1}, {0, 0, 8, 6});
    // Clears what was reported so far, so that the next call covers just the drawing below.
    window.surface->TakeDamage();
    SetPixel(window.dc.get(), 0, 0, RGB(1, 1, 1));
    HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    const RECT rect{3, 2, 5, 3};
    FillRect(window.dc.get(), &rect, brush);
    DeleteObject(brush);
    // The pixel covers surface (1, 1) to (2, 2) and the fill (4, 3) to (6, 4). The damage is one
    // rectangle around both.
    const RECT damage = window.surface->TakeDamage();
    EXPECT_EQ(damage.left, 1);
    EXPECT_EQ(damage.top, 1);
    EXPECT_EQ(damage.right, 6);
    EXPECT_EQ(damage.bottom, 4);
    // Taking the damage resets it, and an empty rectangle has its left at or past its right.
    const RECT none = window.surface->TakeDamage();
    EXPECT_GE(none.left, none.right);
    MoveToEx(window.dc.get(), 2, 0, nullptr);
    LineTo(window.dc.get(), 2, 3);
    // LineTo leaves out its end point, so rows 0 to 2 of column 2 are drawn, which are surface
    // rows 1 to 3 of column 3.
    const RECT line = window.surface->TakeDamage();
    EXPECT_EQ(line.left, 3);
    EXPECT_EQ(line.top, 1);
    EXPECT_EQ(line.right, 4);
    EXPECT_EQ(line.bottom, 4);
}
