/*
 * Checks a bitmap that is drawn without its key colour, which is the colour of its top-left pixel.
 * Small pictures built from rows, or two loaded from the resources, are drawn on canvases with
 * known contents, and the result is compared pixel by pixel with the model that Drawn computes.
 * Where the old contents are a pattern, a second canvas filled the same way stands for them, since
 * the draw changes the first. Counts of live handles watch the mask, which is built on the first
 * draw and then kept.
 */
#include "simulation/masked_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/handles.h"
#include "platform/gdi/surface.h"
#include "tests/afx/canvas.h"

namespace {

using afx_test::Canvas;

constexpr COLORREF kBeige = RGB(203, 189, 167);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr UINT kPlate = 131;
constexpr UINT kContainer = 132;

using Pixels = std::vector<std::vector<COLORREF>>;

// A picture made of the given rows, all of one length.
void CreatePicture(CMaskedBitmap& bitmap, const Pixels& rows)
{
    // The rows are joined top row first into one block. Pixels of 32 bits need no padding at the
    // end of a row. The width comes from rows[0], so there must be at least one row.
    std::vector<std::uint32_t> bits;
    for (const std::vector<COLORREF>& row : rows) {
        for (COLORREF cr : row) {
            bits.push_back(plat::ToPixel(cr));
        }
    }
    ASSERT_TRUE(bitmap.CreateBitmap(int(rows[0].size()), int(rows.size()), 1, 32, bits.data()));
}

COLORREF PixelOf(HGDIOBJ hBitmap, int x, int y)
{
    // Reads the surface directly, without selecting the bitmap into a device context, so it works
    // for the picture and for its mask alike.
    return plat::GetBitmapSurface(static_cast<HBITMAP>(hBitmap))->Color(x, y);
}

// Each pixel of the canvas its own colour (up to 256 x 256), so that a pixel
// taken from the wrong place of the target shows.
void FillPattern(Canvas& canvas, int nWidth, int nHeight)
{
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            canvas.dc.SetPixel(x, y, RGB(BYTE(x), BYTE(y), 77));
        }
    }
}

template <class Expected>
void ExpectPixels(const Canvas& canvas, int nWidth, int nHeight, Expected crExpected)
{
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            // The assertion leaves at the first wrong pixel, so one shifted draw does not report
            // thousands of them.
            ASSERT_EQ(canvas.at(x, y), crExpected(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

// What a transparent draw of the picture at pt leaves where crBefore(x, y)
// was shown: the picture where it differs from the key, the old pixel
// elsewhere and outside the picture.
template <class Before>
auto Drawn(HGDIOBJ hPicture, COLORREF crKey, POINT pt, Before crBefore)
{
    const plat::Surface* pPicture = plat::GetBitmapSurface(static_cast<HBITMAP>(hPicture));
    // The lambda copies the surface pointer, not the pixels, so the picture must outlive it. With
    // pt (2, 1), canvas point (2, 1) reads picture pixel (0, 0), while (0, 0) reads (-2, -1),
    // which gives CLR_INVALID and so keeps the old pixel.
    return [=](int x, int y) {
        const COLORREF crPicture = pPicture->Color(x - pt.x, y - pt.y);
        return crPicture != CLR_INVALID && crPicture != crKey ? crPicture : crBefore(x, y);
    };
}

COLORREF Beige(int, int) { return kBeige; }

class MaskedBitmap : public afx_test::HandleCheckedTest {};

TEST_F(MaskedBitmap, SizesAreReadFromTheBitmapWhenEitherCachedSizeIsZero)
{
    struct Case {
        int nCachedWidth;
        int nCachedHeight;
        int nWidth;
        int nHeight;
    };
    // One zero is enough to make both sizes be read again: with 0 and 7 cached, the height becomes
    // 374 too. Only when both are non-zero, as with 5 and 6, are the cached values kept, even
    // though they differ from the picture.
    const Case aCases[] = {
        {0, 0, 240, 374},
        {0, 7, 240, 374},
        {9, 0, 240, 374},
        {5, 6, 5, 6},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "cached " << c.nCachedWidth << " x " << c.nCachedHeight);
        // The first getter called fills in both sizes, so each getter needs a fresh bitmap to show
        // that it does so by itself.
        for (bool bWidthFirst : {true, false}) {
            CMaskedBitmap bitmap;
            ASSERT_TRUE(bitmap.LoadBitmap(kContainer));
            bitmap.m_nWidth = c.nCachedWidth;
            bitmap.m_nHeight = c.nCachedHeight;
            if (bWidthFirst) {
                EXPECT_EQ(bitmap.GetWidth(), c.nWidth);
            } else {
                EXPECT_EQ(bitmap.GetHeight(), c.nHeight);
            }
            EXPECT_EQ(bitmap.m_nWidth, c.nWidth);
            EXPECT_EQ(bitmap.m_nHeight, c.nHeight);
            EXPECT_EQ(bitmap.m_hMask, nullptr);
        }
    }
}

TEST_F(MaskedBitmap, WithoutAPictureNothingIsCreatedOrDrawn)
{
    Canvas canvas(6, 5);
    FillPattern(canvas, 6, 5);
    // Counted after the canvas is made, so that its handles belong to the baseline.
    const std::size_t nLive = plat::LiveHandleCount();
    {
        CMaskedBitmap bitmap;
        EXPECT_EQ(bitmap.GetWidth(), 0);
        EXPECT_EQ(bitmap.GetHeight(), 0);
        bitmap.CreateMask(canvas.dc);
        EXPECT_EQ(bitmap.m_hMask, nullptr);
        bitmap.DrawTransparent(canvas.dc.GetSafeHdc(), 0, 0);
        bitmap.DrawTransparent(&canvas.dc, 1, 1);
        EXPECT_EQ(bitmap.m_hMask, nullptr);
        EXPECT_EQ(plat::LiveHandleCount(), nLive);
    }
    Canvas untouched(6, 5);
    FillPattern(untouched, 6, 5);
    ExpectPixels(canvas, 6, 5, [&](int x, int y) { return untouched.at(x, y); });
}

TEST_F(MaskedBitmap, EveryPixelOfTheKeyColourIsTransparentAndOnlyThose)
{
    constexpr COLORREF K = kMagenta;
    constexpr COLORREF A = RGB(10, 20, 30);
    constexpr COLORREF B = RGB(254, 0, 255);  // one step from the key
    constexpr COLORREF C = RGB(0, 0, 0);
    struct Case {
        const char* pszWhat;
        Pixels rows;
        COLORREF crKey;
    };
    // The second case has magenta around the picture but A in the corner, so A is left out and the
    // magenta is drawn.
    const Case aCases[] = {
        {"key colour around and inside the picture", {{K, K, K, K}, {K, A, K, B}, {K, C, A, K}}, K},
        {"a top-left pixel that is not the background", {{A, K, K, A}, {K, C, A, K}, {B, A, K, K}}, A},
        {"black as the key", {{C, A, C}, {B, C, K}}, C},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CMaskedBitmap bitmap;
        CreatePicture(bitmap, c.rows);
        Canvas canvas(7, 6);
        FillPattern(canvas, 7, 6);
        // The target's own colours play no part.
        canvas.dc.SetBkColor(RGB(0, 0, 255));
        // GDI uses the target's text and background colours when it turns a monochrome bitmap into
        // colour, so a draw that left them as found would tint the result.
        canvas.dc.SetTextColor(RGB(255, 255, 0));
        bitmap.DrawTransparent(canvas.dc.GetSafeHdc(), 2, 1);

        ASSERT_NE(bitmap.m_hMask, nullptr);
        for (int y = 0; y < int(c.rows.size()); ++y) {
            for (int x = 0; x < int(c.rows[0].size()); ++x) {
                // The mask is white where the target must stay and black where the picture goes.
                const COLORREF crMask = c.rows[y][x] == c.crKey ? RGB(255, 255, 255) : RGB(0, 0, 0);
                EXPECT_EQ(PixelOf(bitmap.m_hMask, x, y), crMask) << "mask at (" << x << ", " << y << ")";
            }
        }
        Canvas before(7, 6);
        FillPattern(before, 7, 6);
        ExpectPixels(canvas, 7, 6, Drawn(bitmap, c.crKey, {2, 1}, [&](int x, int y) { return before.at(x, y); }));
    }
}

TEST_F(MaskedBitmap, APositionPartlyOutsideTheTargetChangesOnlyWhatLiesInside)
{
    constexpr COLORREF K = RGB(0, 255, 0);
    constexpr COLORREF A = RGB(200, 10, 10);
    constexpr COLORREF B = RGB(10, 10, 200);
    // One object serves all positions, so the mask made by the first draw, which shows only part
    // of the picture, must still cover the whole of it.
    CMaskedBitmap bitmap;
    CreatePicture(bitmap, {{K, A, B, K}, {A, K, K, B}, {B, B, A, A}});
    // The picture is 4 x 3 and the canvas 6 x 5. At (-2, -1) only its columns 2 and 3 and rows 1
    // and 2 land inside; the last four positions miss the canvas and must change nothing.
    const POINT aPositions[] = {{-2, -1}, {-3, 2}, {5, -2}, {4, 3}, {-1, 4}, {-4, -3}, {6, 0}, {0, 5}, {-9, -9}};
    for (const POINT& pt : aPositions) {
        SCOPED_TRACE(testing::Message() << "picture at (" << pt.x << ", " << pt.y << ")");
        Canvas canvas(6, 5);
        FillPattern(canvas, 6, 5);
        bitmap.DrawTransparent(canvas.dc.GetSafeHdc(), pt.x, pt.y);
        Canvas before(6, 5);
        FillPattern(before, 6, 5);
        ExpectPixels(canvas, 6, 5, Drawn(bitmap, K, pt, [&](int x, int y) { return before.at(x, y); }));
    }
}

TEST_F(MaskedBitmap, TheResourcePicturesShowWithoutTheirMagentaBackground)
{
    for (UINT nID : {kPlate, kContainer}) {
        SCOPED_TRACE(testing::Message() << "bitmap " << nID);
        CMaskedBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(nID));
        // The model below is given magenta as the key, which holds only if the corner pixel has
        // that colour.
        ASSERT_EQ(PixelOf(bitmap, 0, 0), kMagenta);
        // A margin of 10 pixels on each side shows any drawing beyond the picture's edges.
        const int nWidth = bitmap.GetWidth() + 20;
        const int nHeight = bitmap.GetHeight() + 20;
        Canvas canvas(nWidth, nHeight);
        canvas.dc.FillSolidRect(0, 0, nWidth, nHeight, kBeige);
        bitmap.DrawTransparent(&canvas.dc, 10, 10);
        ExpectPixels(canvas, nWidth, nHeight, Drawn(bitmap, kMagenta, {10, 10}, Beige));
    }
}

TEST_F(MaskedBitmap, BothFormsOfTheDrawGiveTheSamePixels)
{
    CMaskedBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kPlate));
    const int nWidth = bitmap.GetWidth();
    const int nHeight = bitmap.GetHeight();
    Canvas byHandle(nWidth, nHeight);
    Canvas byObject(nWidth, nHeight);
    FillPattern(byHandle, nWidth, nHeight);
    FillPattern(byObject, nWidth, nHeight);
    // The offset cuts the picture at the top and the right, so both forms are also compared where
    // clipping takes place.
    bitmap.DrawTransparent(byHandle.dc.GetSafeHdc(), 3, -4);
    bitmap.DrawTransparent(&byObject.dc, 3, -4);
    ExpectPixels(byObject, nWidth, nHeight, [&](int x, int y) { return byHandle.at(x, y); });
}

TEST_F(MaskedBitmap, TheMaskIsBuiltOnceAndDrawsLeaveNoHandleBehind)
{
    Canvas canvas(300, 400);
    const std::size_t nBefore = plat::LiveHandleCount();
    {
        CMaskedBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(kContainer));
        bitmap.DrawTransparent(&canvas.dc, 0, 0);
        const HBITMAP hMask = bitmap.m_hMask;
        ASSERT_NE(hMask, nullptr);
        // Any device context or bitmap that the first draw made for its own use must be gone by
        // now, or the count would exceed the baseline by more than 2.
        const std::size_t nAfterFirst = plat::LiveHandleCount();
        EXPECT_EQ(nAfterFirst, nBefore + 2) << "the picture and its mask";
        for (int i = 0; i < 50; ++i) {
            bitmap.DrawTransparent(canvas.dc.GetSafeHdc(), i, -i);
            bitmap.DrawTransparent(&canvas.dc, -i, i);
        }
        EXPECT_EQ(bitmap.m_hMask, hMask);
        EXPECT_EQ(plat::LiveHandleCount(), nAfterFirst);

        // A direct call replaces an existing mask, unlike the draws above, which reuse it. The
        // unchanged count shows that one handle came and one went.
        bitmap.CreateMask(canvas.dc);
        EXPECT_NE(bitmap.m_hMask, hMask);
        EXPECT_EQ(plat::LookupHandle(hMask), nullptr) << "the old mask is deleted";
        EXPECT_EQ(plat::LiveHandleCount(), nAfterFirst);
    }
    EXPECT_EQ(plat::LiveHandleCount(), nBefore) << "the picture and the mask die with the object";
}

// The dialog draws the container twice: over its beige background, 4 pixels
// left of the client area and 10 above the frame at (9, 70)-(225, 380); and
// into the 216 x 186 image of the gas region from (9, 194), so that the
// image's (0, 0) shows the container's (13, 70). The cylinder's body is the
// same on every row, so the image must match the background in every column.
TEST_F(MaskedBitmap, TheGasImageLinesUpWithTheContainerInTheBackground)
{
    constexpr RECT rcGas = {9, 194, 225, 380};
    constexpr int nGasWidth = rcGas.right - rcGas.left;
    constexpr int nGasHeight = rcGas.bottom - rcGas.top;
    CMaskedBitmap container;
    ASSERT_TRUE(container.LoadBitmap(kContainer));

    Canvas background(250, 450);
    background.dc.FillSolidRect(0, 0, 250, 450, kBeige);
    // The frame starts at (9, 70), so 10 above it is y = 60. The gas region's corner (9, 194) then
    // shows the container's (13, 134).
    container.DrawTransparent(&background.dc, -4, 60);

    Canvas image(nGasWidth, nGasHeight);
    image.dc.FillSolidRect(0, 0, nGasWidth, nGasHeight, kBeige);
    // The offset is (-13, -70), so the image starts 64 container rows higher than the background
    // does at the same place. Only the columns have to line up.
    container.DrawTransparent(image.dc.GetSafeHdc(), -rcGas.left - 4, -70);

    // The image is first checked against the model, so that the comparison with the background
    // cannot pass merely because both draws went wrong in the same way.
    ExpectPixels(image, nGasWidth, nGasHeight, Drawn(container, kMagenta, {-13, -70}, Beige));
    ExpectPixels(image, nGasWidth, nGasHeight,
                 [&](int x, int y) { return background.at(rcGas.left + x, rcGas.top + y); });
}

}  // namespace
