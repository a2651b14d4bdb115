// CDC: ownership of its handle, temporary wrappers, selection through
// wrappers and the solid fills and frames drawn with them.
#include <gtest/gtest.h>

#include "tests/afx/canvas.h"

namespace {

// Counts DC handles alone, so that bitmaps or brushes made meanwhile do not disturb the
// comparison.
std::size_t LiveDCs()
{
    return plat::LiveHandleCount(plat::HandleKind::DC);
}

}  // namespace

using CDCTest = afx_test::HandleCheckedTest;
using afx_test::Canvas;

// A CDC that holds a handle refuses to create another, since the first would be lost; the count
// therefore rises by one only. DeleteDC empties the object, so a second call fails and the
// destructor has nothing left to delete.
TEST_F(CDCTest, DestructorDeletesTheDcItHolds)
{
    const std::size_t before = LiveDCs();
    {
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
        EXPECT_EQ(LiveDCs(), before + 1);
        CDC compatible;
        EXPECT_TRUE(compatible.CreateCompatibleDC(&dc));
        EXPECT_EQ(LiveDCs(), before + 2);
        EXPECT_TRUE(compatible.DeleteDC());
        EXPECT_EQ(compatible.GetSafeHdc(), nullptr);
        EXPECT_FALSE(compatible.DeleteDC());
    }
    EXPECT_EQ(LiveDCs(), before);
}

TEST_F(CDCTest, AttachAndDetach)
{
    HDC hdc = CreateCompatibleDC(nullptr);
    {
        CDC dc;
        EXPECT_FALSE(dc.Attach(nullptr));
        EXPECT_TRUE(dc.Attach(hdc));
        EXPECT_FALSE(dc.Attach(hdc));
        EXPECT_EQ(HDC(dc), hdc);
        EXPECT_EQ(dc.Detach(), hdc);
    }
    // The default white background shows that the handle outlived the wrapper it was detached
    // from. Below, the owner still holds it when its scope ends, and the same call then reports
    // CLR_INVALID.
    EXPECT_EQ(GetBkColor(hdc), RGB(255, 255, 255));
    {
        CDC owner;
        owner.Attach(hdc);
    }
    EXPECT_EQ(GetBkColor(hdc), CLR_INVALID);
}

// A foreign handle gets one wrapper until idle time, which frees the wrapper
// and leaves the handle alone.
TEST_F(CDCTest, FromHandleGivesTemporaryWrappers)
{
    HDC hdc = CreateCompatibleDC(nullptr);
    CDC* wrapper = CDC::FromHandle(hdc);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetSafeHdc(), hdc);
    EXPECT_EQ(CDC::FromHandle(hdc), wrapper);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
    // A valid handle of another kind must not be wrapped as a DC.
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(CDC::FromHandle(reinterpret_cast<HDC>(brush)), nullptr);
    // From here on the pointer in wrapper is dangling; only the raw handle may be used, and
    // FromHandle makes a new wrapper for it.
    AfxDeleteTempObjects();
    EXPECT_EQ(GetBkColor(hdc), RGB(255, 255, 255));
    EXPECT_EQ(CDC::FromHandle(hdc)->GetSafeHdc(), hdc);
    // Raw handles have no owner, and the fixture compares the live handle count at the end, so
    // both are deleted by hand.
    DeleteObject(brush);
    DeleteDC(hdc);
}

// The previous object comes back as a wrapper of the same class, and putting
// it back restores the DC.
TEST_F(CDCTest, SelectObjectReturnsTypedWrappers)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ defaultBitmap = GetCurrentObject(dc, OBJ_BITMAP);
    CBitmap bitmap;
    bitmap.CreateBitmap(2, 2, 1, 32, nullptr);
    CBrush brush(RGB(1, 2, 3));
    CPen pen(PS_SOLID, 1, RGB(4, 5, 6));

    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    ASSERT_NE(oldBitmap, nullptr);
    ASSERT_NE(oldBrush, nullptr);
    ASSERT_NE(oldPen, nullptr);
    EXPECT_EQ(oldBitmap->GetSafeHandle(), defaultBitmap);
    EXPECT_EQ(oldBrush->GetSafeHandle(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(oldPen->GetSafeHandle(), GetStockObject(BLACK_PEN));
    // Selecting the object that is already selected returns that same object as the previous one.
    EXPECT_EQ(dc.SelectObject(&bitmap)->GetSafeHandle(), bitmap.GetSafeHandle());

    // Puts the defaults back before the bitmap, brush and pen are destroyed, which happens ahead
    // of the DC as they were declared after it. Each call must hand back the object it replaces.
    EXPECT_EQ(dc.SelectObject(oldBitmap)->GetSafeHandle(), bitmap.GetSafeHandle());
    EXPECT_EQ(dc.SelectObject(static_cast<CGdiObject*>(oldBrush))->GetSafeHandle(), brush.GetSafeHandle());
    EXPECT_EQ(dc.SelectStockObject(BLACK_PEN)->GetSafeHandle(), pen.GetSafeHandle());
    // Neither an unknown stock number nor a null object may alter the selection, as the last check
    // confirms.
    EXPECT_EQ(dc.SelectStockObject(999), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), defaultBitmap);
}

TEST_F(CDCTest, FillSolidRectPaintsAndSetsTheBackgroundColour)
{
    Canvas canvas(4, 3);
    canvas.dc.FillSolidRect(CRect(0, 0, 4, 3), RGB(9, 9, 9));
    // The arguments are x, y, width and height: columns 1 and 2 are filled from row 1 down, and
    // the height of 5 is clipped at the canvas edge.
    canvas.dc.FillSolidRect(1, 1, 2, 5, RGB(200, 100, 0));
    EXPECT_EQ(canvas.dc.GetBkColor(), RGB(200, 100, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.at(x, y), x >= 1 && x < 3 && y >= 1 ? RGB(200, 100, 0) : RGB(9, 9, 9)) << x << "," << y;
    // With its edges swapped, a width of -1 from x = 3 would cover column 2; the pixel there must
    // keep its colour.
    canvas.dc.FillSolidRect(3, 0, -1, 3, RGB(1, 1, 1));
    EXPECT_EQ(canvas.at(2, 0), RGB(9, 9, 9));
}

// Top and left edges in the first colour, right and bottom (with the
// top-right and bottom-left corners) in the second; the inside untouched.
TEST_F(CDCTest, Draw3dRectFramesWithTwoColours)
{
    // The two shades are the face at levels -3 and 3 of ShadeColor: 128 * 1.3 = 166.4 and 128 *
    // 0.7 = 89.6, both truncated.
    constexpr COLORREF kFace = RGB(0, 128, 128);
    constexpr COLORREF kLight = RGB(0, 166, 166);
    constexpr COLORREF kDark = RGB(0, 89, 89);
    // The small frames test overlapping edges: in the 2 x 2 one only the top-left pixel is light,
    // and the one-pixel column is dark throughout, being its own right edge.
    const struct {
        const char* name;
        CRect rect;
    } cases[] = {{"5 x 4", {1, 1, 6, 5}}, {"2 x 2", {0, 0, 2, 2}}, {"1 x 3", {3, 2, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(7, 6);
        canvas.dc.FillSolidRect(CRect(0, 0, 7, 6), kFace);
        canvas.dc.Draw3dRect(c.rect, kLight, kDark);
        const CRect& r = c.rect;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 7; ++x) {
                const bool inside = r.PtInRect(CPoint(x, y));
                COLORREF expected = kFace;
                // Tested before the left and top edges, because the second colour wins wherever
                // edges meet.
                if (inside && (x == r.right - 1 || y == r.bottom - 1))
                    expected = kDark;
                else if (inside && (x == r.left || y == r.top))
                    expected = kLight;
                EXPECT_EQ(canvas.at(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST_F(CDCTest, DrawingCallsReachTheDc)
{
    Canvas canvas(4, 4);
    CBrush brush(RGB(0, 0, 255));
    canvas.dc.FillRect(CRect(0, 0, 4, 4), &brush);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = canvas.dc.SelectObject(&pen);
    // MoveTo returns the position it leaves. LineTo ends at (3, 1) without painting that pixel, so
    // the checks below find red at x = 2 and still blue at x = 3.
    EXPECT_EQ(canvas.dc.MoveTo(0, 1), CPoint(0, 0));
    EXPECT_TRUE(canvas.dc.LineTo(CPoint(3, 1)));
    EXPECT_EQ(canvas.dc.MoveTo(CPoint(0, 0)), CPoint(3, 1));
    canvas.dc.SelectObject(oldPen);
    EXPECT_EQ(canvas.dc.GetPixel(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(CPoint(3, 1)), RGB(0, 0, 255));
    EXPECT_EQ(canvas.dc.SetPixel(CPoint(0, 3), RGB(7, 7, 7)), RGB(7, 7, 7));

    Canvas copy(4, 4);
    // The pixel set at (0, 3) serves as a marker: it must arrive with the copy, and PatBlt then
    // covers it with the selected brush.
    EXPECT_TRUE(copy.dc.BitBlt(0, 0, 4, 4, &canvas.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.at(0, 3), RGB(7, 7, 7));
    CBrush* oldBrush = copy.dc.SelectObject(&brush);
    EXPECT_TRUE(copy.dc.PatBlt(0, 3, 1, 1, PATCOPY));
    copy.dc.SelectObject(oldBrush);
    EXPECT_EQ(copy.at(0, 3), RGB(0, 0, 255));

    // Each setter returns the former value, which on a new DC is black text and an opaque
    // background.
    EXPECT_EQ(copy.dc.SetTextColor(RGB(1, 1, 1)), RGB(0, 0, 0));
    EXPECT_EQ(copy.dc.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(copy.dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(copy.dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(copy.dc.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(copy.dc.GetDeviceCaps(HORZRES), 4);
}
