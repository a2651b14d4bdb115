// Device contexts and drawing objects: defaults, selection rules, deletion,
// descriptions, and calls with handles that are stale, foreign or null.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/base/handles.h"
#include "platform/gdi/text.h"
#include "tests/gdi/gdi_fixture.h"

using gdi_test::Canvas;
using gdi_test::MemoryDC;

namespace {

// Checks the life of DCs and drawing objects: what a new DC holds, how selection swaps objects,
// when deletion is refused and how bad handles are answered. Selection links the tests: an object
// held by a DC cannot be deleted, so each test deselects it or deletes the DC first. Tests that
// watch for leaks compare live handle counts before and after. Bitmap properties are read through
// this helper, which also checks that the full description was written.
BITMAP Describe(HGDIOBJ bitmap)
{
    BITMAP description{};
    EXPECT_EQ(GetObject(bitmap, sizeof description, &description), int(sizeof description));
    return description;
}

}  // namespace

TEST(MemoryDC, StartsWithDefaultState)
{
    gdi_test::UniqueDC dc = MemoryDC();
    const BITMAP bitmap = Describe(GetCurrentObject(dc.get(), OBJ_BITMAP));
    EXPECT_EQ(bitmap.bmWidth, 1);
    EXPECT_EQ(bitmap.bmHeight, 1);
    EXPECT_EQ(bitmap.bmBitsPixel, 1);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
    // Without this check the comparison above would also pass if both sides were null.
    EXPECT_NE(GetStockObject(SYSTEM_FONT), nullptr);
    EXPECT_EQ(GetBkColor(dc.get()), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc.get()), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc.get()), OPAQUE);
    // Starts at -1 so that reading 0 proves the call wrote the old position.
    POINT position{-1, -1};
    MoveToEx(dc.get(), 5, 6, &position);
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
}

TEST(MemoryDC, AttributeSettersReturnThePreviousValue)
{
    gdi_test::UniqueDC dc = MemoryDC();
    EXPECT_EQ(SetBkColor(dc.get(), RGB(1, 2, 3)), RGB(255, 255, 255));
    // Returns the colour set one line earlier, which shows that the first call stored it and did
    // not just report the default.
    EXPECT_EQ(SetBkColor(dc.get(), RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(SetTextColor(dc.get(), RGB(7, 8, 9)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc.get()), RGB(7, 8, 9));
    EXPECT_EQ(SetBkMode(dc.get(), TRANSPARENT), OPAQUE);
    // 77 is not a background mode: the call returns 0 and TRANSPARENT stays in force.
    EXPECT_EQ(SetBkMode(dc.get(), 77), 0);
    EXPECT_EQ(GetBkMode(dc.get()), TRANSPARENT);
}

// Memory DCs belong to the colour display whatever bitmap they hold; their
// compatible bitmaps take the format of the bitmap selected.
TEST(MemoryDC, CapsAndCompatibleBitmaps)
{
    gdi_test::UniqueDC dc = MemoryDC();
    EXPECT_EQ(GetDeviceCaps(dc.get(), BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc.get(), PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(dc.get(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc.get(), LOGPIXELSY), 96);
    // The new DC still holds its default one-bit bitmap, so the compatible bitmap is monochrome
    // although the DC reports 32 bits a pixel.
    gdi_test::UniqueBitmap mono(CreateCompatibleBitmap(dc.get(), 10, 7));
    EXPECT_EQ(Describe(mono.get()).bmBitsPixel, 1);

    Canvas colour = Canvas::Color(30, 20);
    // The resolution follows the size of the selected bitmap, unlike the colour depth.
    EXPECT_EQ(GetDeviceCaps(colour.dc(), HORZRES), 30);
    EXPECT_EQ(GetDeviceCaps(colour.dc(), VERTRES), 20);
    gdi_test::UniqueBitmap compatible(CreateCompatibleBitmap(colour.dc(), 10, 7));
    const BITMAP description = Describe(compatible.get());
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(description.bmWidth, 10);
    EXPECT_EQ(description.bmHeight, 7);

    // A zero size is not an error: it gives a monochrome bitmap one pixel wide, even from a DC
    // holding a colour bitmap. A negative size gives null.
    gdi_test::UniqueBitmap empty(CreateCompatibleBitmap(colour.dc(), 0, 5));
    EXPECT_EQ(Describe(empty.get()).bmWidth, 1);
    EXPECT_EQ(Describe(empty.get()).bmBitsPixel, 1);
    EXPECT_EQ(CreateCompatibleBitmap(colour.dc(), -1, 5), nullptr);
    // 100000 x 100000 is 10 billion pixels, more than a 32-bit count can hold, so the size must be
    // refused and not wrap to a small one.
    EXPECT_EQ(CreateCompatibleBitmap(colour.dc(), 100000, 100000), nullptr);
}

TEST(Bitmaps, DescriptionPadsRowsToTwoBytes)
{
    // Row bytes are the bits rounded up to whole 16-bit words: 17 bits need 3 bytes and take 4, 33
    // bits need 5 and take 6, and 3 pixels of 32 bits take 12 with no padding.
    const struct {
        int width;
        UINT bits;
        LONG widthBytes;
    } cases[] = {{1, 1, 2}, {16, 1, 2}, {17, 1, 4}, {33, 1, 6}, {3, 32, 12}};
    for (const auto& c : cases) {
        gdi_test::UniqueBitmap bitmap(CreateBitmap(c.width, 2, 1, c.bits, nullptr));
        const BITMAP d = Describe(bitmap.get());
        EXPECT_EQ(d.bmType, 0);
        EXPECT_EQ(d.bmWidth, c.width);
        EXPECT_EQ(d.bmHeight, 2);
        EXPECT_EQ(d.bmWidthBytes, c.widthBytes) << c.width << " x " << c.bits;
        EXPECT_EQ(d.bmPlanes, 1);
        EXPECT_EQ(d.bmBitsPixel, c.bits);
        EXPECT_EQ(d.bmBits, nullptr);
    }
}

TEST(Bitmaps, GetObjectBufferSizes)
{
    gdi_test::UniqueBitmap bitmap(CreateBitmap(5, 4, 1, 32, nullptr));
    // With no buffer the call returns the size needed.
    EXPECT_EQ(GetObject(bitmap.get(), 0, nullptr), int(sizeof(BITMAP)));
    BITMAP partial;
    // The pattern shows which bytes were written. Eight bytes cover bmType and bmWidth, so
    // bmHeight must still hold 0xABABABAB.
    std::memset(&partial, 0xAB, sizeof partial);
    EXPECT_EQ(GetObject(bitmap.get(), 8, &partial), 8);
    EXPECT_EQ(partial.bmWidth, 5);
    EXPECT_EQ(partial.bmHeight, LONG(0xABABABAB));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // A brush gives 0 here, even with a buffer of ample size.
    EXPECT_EQ(GetObject(brush, sizeof partial, &partial), 0);
    DeleteObject(brush);
}

TEST(Bitmaps, CreateFromBits)
{
    // Rows of 2 bytes: 1010 0000 / 0101 0000 for a 4 x 2 picture.
    const BYTE monoBits[] = {0xA0, 0x00, 0x50, 0x00};
    gdi_test::UniqueBitmap mono(CreateBitmap(4, 2, 1, 1, monoBits));
    const plat::Surface& m = *plat::GetBitmapSurface(mono.get());
    // The highest bit is the leftmost pixel and a set bit is white. 0xA0 makes x = 0 and 2 white
    // in the first row; the second row starts at the third byte, 0x50, and makes x = 1 and 3
    // white.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(m.Color(x, 0), x % 2 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
        EXPECT_EQ(m.Color(x, 1), x % 2 == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    }
    // XRGB in memory; the unused top byte is dropped.
    const std::uint32_t colourBits[] = {0xFF112233, 0x00445566};
    gdi_test::UniqueBitmap colour(CreateBitmap(2, 1, 1, 32, colourBits));
    const plat::Surface& c = *plat::GetBitmapSurface(colour.get());
    // Red is the high byte of the stored word but the low byte of a COLORREF, so 0x112233 in the
    // bitmap reads back as the value 0x332211.
    EXPECT_EQ(c.Color(0, 0), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(c.Color(1, 0), RGB(0x44, 0x55, 0x66));
    // x = 2 is just past the right edge.
    EXPECT_EQ(c.Color(2, 0), CLR_INVALID);
    EXPECT_EQ(c.Row(0)[0], 0x112233u);
}

TEST(Bitmaps, UnsupportedFormatsAndSizesGiveNull)
{
    // Refused in turn: two planes, 24 bits a pixel, a negative width, a negative height, and 2^40
    // pixels, a product that would overflow 32 bits.
    EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 24, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-4, 4, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, -4, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), nullptr);
}

TEST(Selection, SelectReturnsThePreviousObjectOfItsKind)
{
    gdi_test::UniqueDC dc = MemoryDC();
    // Kept so that it can be selected again later, which is how a bitmap is taken out of a DC.
    HGDIOBJ defaultBitmap = GetCurrentObject(dc.get(), OBJ_BITMAP);
    gdi_test::UniqueBitmap bitmap = gdi_test::ColorBitmap(3, 3);
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(2, 2, 2));
    EXPECT_EQ(SelectObject(dc.get(), bitmap.get()), defaultBitmap);
    EXPECT_EQ(SelectObject(dc.get(), brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc.get(), pen), GetStockObject(BLACK_PEN));
    // Selecting the bitmap the DC already holds succeeds and returns that same bitmap.
    EXPECT_EQ(SelectObject(dc.get(), bitmap.get()), bitmap.get());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush);
    // The bitmap has to come out here: its owner is declared after the DC and so is destroyed
    // first, when a bitmap still selected could not be deleted.
    EXPECT_EQ(SelectObject(dc.get(), defaultBitmap), bitmap.get());
    // Stock objects take the places of the brush and pen, so that both can be deleted below.
    EXPECT_EQ(SelectObject(dc.get(), GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc.get(), GetStockObject(NULL_PEN)), pen);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
}

// A bitmap lives in one DC at a time; the default one is shared by all.
TEST(Selection, BitmapInOneDcAtATime)
{
    Canvas first = Canvas::Color(2, 2);
    gdi_test::UniqueDC second = MemoryDC();
    HGDIOBJ secondBitmap = GetCurrentObject(second.get(), OBJ_BITMAP);
    // The refusal gives null and leaves both DCs as they were, which the next two checks confirm.
    EXPECT_EQ(SelectObject(second.get(), first.bitmap()), nullptr);
    EXPECT_EQ(GetCurrentObject(second.get(), OBJ_BITMAP), secondBitmap);
    EXPECT_EQ(GetCurrentObject(first.dc(), OBJ_BITMAP), first.bitmap());
    gdi_test::UniqueDC third = MemoryDC();
    // Both DCs report the same default handle, so the rule of one DC at a time cannot apply to it.
    EXPECT_EQ(GetCurrentObject(third.get(), OBJ_BITMAP), secondBitmap);
    EXPECT_EQ(SelectObject(third.get(), secondBitmap), secondBitmap);
}

// Deleting what a DC still holds fails and changes nothing; once the DC
// lets go (deselect or DeleteDC) the object can go.
TEST(Selection, SelectedObjectsCannotBeDeleted)
{
    const std::size_t liveBefore = plat::LiveHandleCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(40, 50, 60));
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    // The cast to a common type is needed because the list must have a single element type.
    for (HGDIOBJ object : {HGDIOBJ(bitmap), HGDIOBJ(brush), HGDIOBJ(pen)})
        EXPECT_FALSE(DeleteObject(object));
    // PATCOPY paints with the selected brush into the selected bitmap, so a correct pixel shows
    // that the refused deletions left both usable.
    EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 2, PATCOPY));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(10, 20, 30));
    // The bitmap is freed by deselecting it, the brush and pen by deleting the DC that holds them;
    // both ways must release an object.
    EXPECT_EQ(SelectObject(dc, oldBitmap), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    // The pen is already gone, so a second deletion fails.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(plat::LiveHandleCount(), liveBefore);
}

TEST(Selection, DeleteDcLeavesItsObjectsAlive)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    SelectObject(dc, bitmap);
    EXPECT_TRUE(DeleteDC(dc));
    // The handle went stale with the first call, so the second one is refused.
    EXPECT_FALSE(DeleteDC(dc));
    ASSERT_NE(plat::GetBitmapSurface(bitmap), nullptr);
    gdi_test::UniqueDC other = MemoryDC();
    // This succeeds only if the deleted DC gave up its hold on the bitmap, as a bitmap held
    // elsewhere would be refused.
    EXPECT_NE(SelectObject(other.get(), bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    // Deleting the second DC releases the bitmap, so the deletion refused above now succeeds.
    other.reset();
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Selection, StockObjectsSurviveDeletion)
{
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                      BLACK_PEN, NULL_PEN}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        // DeleteObject reports success for a stock object but leaves it in place: the next line
        // gets the same handle again.
        EXPECT_TRUE(DeleteObject(stock)) << index;
        EXPECT_EQ(GetStockObject(index), stock);
    }
    const struct {
        int index;
        COLORREF color;
    } brushes[] = {{WHITE_BRUSH, RGB(255, 255, 255)}, {LTGRAY_BRUSH, RGB(192, 192, 192)},
                   {GRAY_BRUSH, RGB(128, 128, 128)},  {DKGRAY_BRUSH, RGB(64, 64, 64)},
                   {BLACK_BRUSH, RGB(0, 0, 0)}};
    // The fills run after the deletions above, so they also show that the stock brushes can still
    // paint.
    Canvas canvas = Canvas::Color(1, 1);
    const RECT all{0, 0, 1, 1};
    for (const auto& b : brushes) {
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetStockObject(b.index)));
        EXPECT_EQ(canvas.at(0, 0), b.color) << b.index;
    }
    // Indexes outside the stock range give null.
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

// Handles that are null, stale or of another kind are refused without harm.
TEST(Handles, BadHandlesAreRefused)
{
    // Handle values are not reused, so this one stays invalid even after the objects created
    // below.
    HDC staleDc = CreateCompatibleDC(nullptr);
    DeleteDC(staleDc);
    HBITMAP staleBitmap = CreateBitmap(1, 1, 1, 32, nullptr);
    DeleteObject(staleBitmap);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    gdi_test::UniqueDC good = MemoryDC();
    // Counted after the setup, so the check at the end catches any object created by a call that
    // should have failed.
    const std::size_t liveBefore = plat::LiveHandleCount();
    RECT rect{0, 0, 1, 1};
    POINT point{};
    BITMAP description{};

    // Four bad DCs: null, a deleted one, a live handle of another kind, and a number that is not a
    // handle.
    for (HDC dc : {HDC(nullptr), staleDc, reinterpret_cast<HDC>(brush), reinterpret_cast<HDC>(std::uintptr_t(12))}) {
        // Null is a valid argument here and would create a DC, so the stale handle stands in for
        // it in that round.
        EXPECT_EQ(CreateCompatibleDC(dc == nullptr ? staleDc : dc), nullptr);
        EXPECT_FALSE(DeleteDC(dc));
        EXPECT_EQ(SelectObject(dc, brush), nullptr);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), nullptr);
        EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), nullptr);
        // The bad DC is tried as the target and then as the source, with a good DC on the other
        // side.
        EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, good.get(), 0, 0, SRCCOPY));
        EXPECT_FALSE(BitBlt(good.get(), 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
        EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, PATCOPY));
        EXPECT_FALSE(FillRect(dc, &rect, brush));
        EXPECT_FALSE(MoveToEx(dc, 1, 1, &point));
        EXPECT_FALSE(LineTo(dc, 1, 1));
        EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
        EXPECT_EQ(SetPixel(dc, 0, 0, 0), CLR_INVALID);
        // Colour calls fail with CLR_INVALID because 0 is a real colour, black. The mode calls can
        // fail with 0, as no background mode has that value.
        EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
        EXPECT_EQ(GetBkColor(dc), CLR_INVALID);
        EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
        EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
        EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
        EXPECT_EQ(GetBkMode(dc), 0);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 0);
    }
    // The last entry is a live handle, but a DC is not a drawing object: DeleteObject refuses it
    // and it cannot be selected, even into itself.
    for (HGDIOBJ object : {HGDIOBJ(nullptr), HGDIOBJ(staleBitmap), HGDIOBJ(good.get())}) {
        EXPECT_FALSE(DeleteObject(object));
        EXPECT_EQ(SelectObject(good.get(), object), nullptr);
        EXPECT_EQ(GetObject(object, sizeof description, &description), 0);
        EXPECT_FALSE(FillRect(good.get(), &rect, static_cast<HBRUSH>(object)));
    }
    EXPECT_EQ(plat::GetBitmapSurface(staleBitmap), nullptr);
    EXPECT_EQ(plat::GetBitmapSurface(reinterpret_cast<HBITMAP>(brush)), nullptr);
    // The DC and brush are good here, so the null rectangle alone causes the failure.
    EXPECT_FALSE(FillRect(good.get(), nullptr, brush));
    EXPECT_EQ(plat::LiveHandleCount(), liveBefore);
    DeleteObject(brush);
}

TEST(Handles, LiveCountsReturnToTheirStart)
{
    using plat::HandleKind;
    // Called before the counts are taken, so that whatever a first request for a stock object sets
    // up cannot show as a difference.
    GetStockObject(WHITE_BRUSH);
    const std::size_t dcs = plat::LiveHandleCount(HandleKind::DC);
    const std::size_t bitmaps = plat::LiveHandleCount(HandleKind::Bitmap);
    const std::size_t brushes = plat::LiveHandleCount(HandleKind::Brush);
    const std::size_t pens = plat::LiveHandleCount(HandleKind::Pen);
    {
        Canvas canvas = Canvas::Color(8, 8);
        gdi_test::UniqueDC mono = MemoryDC();
        HBITMAP scratch = CreateCompatibleBitmap(canvas.dc(), 4, 4);
        HBRUSH brush = CreateSolidBrush(RGB(3, 3, 3));
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 4, 4));
        // The two DCs are the canvas's and mono; the two bitmaps are the canvas's and scratch. The
        // default bitmap held by mono adds nothing to the count.
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::DC), dcs + 2);
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::Bitmap), bitmaps + 2);
        HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
        HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
        HGDIOBJ oldBitmap = SelectObject(mono.get(), scratch);
        BitBlt(mono.get(), 0, 0, 4, 4, canvas.dc(), 0, 0, SRCCOPY);
        // Each object is swapped out before its deletion below. Left selected, it would refuse to
        // go and its count would end one too high.
        SelectObject(mono.get(), oldBitmap);
        SelectObject(canvas.dc(), oldPen);
        SelectObject(canvas.dc(), oldBrush);
        DeleteObject(scratch);
        DeleteObject(brush);
        DeleteObject(pen);
    }
    // The canvas and mono were released at the end of the block, so all four counts must be back
    // at their start.
    EXPECT_EQ(plat::LiveHandleCount(HandleKind::DC), dcs);
    EXPECT_EQ(plat::LiveHandleCount(HandleKind::Bitmap), bitmaps);
    EXPECT_EQ(plat::LiveHandleCount(HandleKind::Brush), brushes);
    EXPECT_EQ(plat::LiveHandleCount(HandleKind::Pen), pens);
}

TEST(Pens, OnlySolidAndNullStyles)
{
    for (int style : {PS_SOLID, PS_NULL}) {
        HPEN pen = CreatePen(style, 1, RGB(1, 2, 3));
        EXPECT_NE(pen, nullptr);
        DeleteObject(pen);
    }
    // Style 1 is PS_DASH, a valid style on Windows that gives null here, as does a negative width.
    EXPECT_EQ(CreatePen(1, 1, RGB(1, 2, 3)), nullptr);
    EXPECT_EQ(CreatePen(PS_SOLID, -1, RGB(1, 2, 3)), nullptr);
}
