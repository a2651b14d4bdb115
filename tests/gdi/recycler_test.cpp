// DCs and bitmaps made again from the memory of deleted ones: as new in
// every respect the API shows, still counted, stale handles still refused,
// and the kept memory within its budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/handles.h"
#include "platform/gdi/internal/recycler.h"
#include "tests/gdi/gdi_fixture.h"

using gdi_test::Canvas;

namespace {

plat::Recycler& TheRecycler() { return *plat::CurrentRecycler(); }

bool AllBlack(const plat::Surface& surface)
{
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            if (surface.Color(x, y) != RGB(0, 0, 0))
                return false;
    return true;
}

}  // namespace

// Drawn on in every way, deleted, made again at the same size: black.
TEST(Recycler, ABitmapMadeAgainIsBlack)
{
    for (const UINT bits : {1u, 32u}) {
        SCOPED_TRACE(bits);
        HBITMAP drawn = CreateBitmap(7, 5, 1, bits, nullptr);
        {
            Canvas canvas{gdi_test::UniqueBitmap(drawn)};
            canvas.Fill(RGB(255, 255, 255));
            SetPixel(canvas.dc(), 3, 2, RGB(0, 0, 0));
            const RECT band{0, 1, 7, 2};
            FillRect(canvas.dc(), &band, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        }
        HBITMAP again = CreateBitmap(7, 5, 1, bits, nullptr);
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, drawn);
        EXPECT_TRUE(AllBlack(*plat::GetBitmapSurface(again)));
        DeleteObject(again);
    }
    HDC screen = CreateCompatibleDC(nullptr);
    HBITMAP colour = CreateBitmap(4, 4, 1, 32, nullptr);
    {
        Canvas canvas{gdi_test::UniqueBitmap(colour)};
        canvas.Fill(RGB(9, 8, 7));
    }
    HGDIOBJ old = SelectObject(screen, CreateBitmap(1, 1, 1, 32, nullptr));
    HBITMAP compatible = CreateCompatibleBitmap(screen, 4, 4);
    EXPECT_TRUE(AllBlack(*plat::GetBitmapSurface(compatible)));
    DeleteObject(compatible);
    DeleteObject(SelectObject(screen, old));
    DeleteDC(screen);
}

// Bits given to CreateBitmap are what a recycled bitmap holds.
TEST(Recycler, ABitmapMadeAgainFromBitsHoldsThem)
{
    const std::vector<std::uint32_t> bits{0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};
    DeleteObject(CreateBitmap(2, 2, 1, 32, nullptr));
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, bits.data());
    const plat::Surface& surface = *plat::GetBitmapSurface(bitmap);
    EXPECT_EQ(surface.Color(0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(surface.Color(1, 1), RGB(0xA0, 0xB0, 0xC0));
    DeleteObject(bitmap);
}

// A DC made again starts as a new one: colours, mode, position, stock
// objects and the 1 x 1 monochrome bitmap.
// Whether the deleted DC still held the objects selected into it, or had
// them selected back out first (as a paint does, and the DC is then kept as
// it is).
TEST(Recycler, ADcMadeAgainIsNew)
{
    for (const bool bSelectedBack : {false, true}) {
        SCOPED_TRACE(bSelectedBack ? "objects selected back" : "objects still selected");
        HDC used = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateBitmap(3, 3, 1, 32, nullptr);
        HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        HGDIOBJ oldBitmap = SelectObject(used, bitmap);
        HGDIOBJ oldBrush = SelectObject(used, brush);
        HGDIOBJ oldPen = SelectObject(used, GetStockObject(NULL_PEN));
        SetBkColor(used, RGB(10, 20, 30));
        SetTextColor(used, RGB(40, 50, 60));
        SetBkMode(used, TRANSPARENT);
        MoveToEx(used, 5, 6, nullptr);
        if (bSelectedBack)
            for (HGDIOBJ old : {oldBitmap, oldBrush, oldPen})
                SelectObject(used, old);
        ASSERT_TRUE(DeleteDC(used));
        // Deleting the DC let go of its selections.
        EXPECT_TRUE(DeleteObject(bitmap));
        EXPECT_TRUE(DeleteObject(brush));

        HDC dc = CreateCompatibleDC(nullptr);
        EXPECT_NE(dc, used);
        EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        POINT position{-1, -1};
        MoveToEx(dc, 0, 0, &position);
        EXPECT_EQ(position.x, 0);
        EXPECT_EQ(position.y, 0);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
        BITMAP described{};
        GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof described, &described);
        EXPECT_EQ(described.bmWidth, 1);
        EXPECT_EQ(described.bmBitsPixel, 1);
        // It draws on a bitmap selected into it with its own brush, as a new one does.
        HBITMAP target = CreateBitmap(4, 4, 1, 32, nullptr);
        HGDIOBJ old = SelectObject(dc, target);
        EXPECT_TRUE(PatBlt(dc, 0, 0, 4, 4, PATCOPY));
        EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 255, 255));
        SelectObject(dc, old);
        DeleteDC(dc);
        EXPECT_TRUE(DeleteObject(target));
    }
}

// Handles of deleted objects find nothing, whatever now uses their memory.
TEST(Recycler, StaleHandlesAreRefused)
{
    HDC oldDc = CreateCompatibleDC(nullptr);
    HBITMAP oldBitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    DeleteDC(oldDc);
    DeleteObject(oldBitmap);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_NE(dc, oldDc);
    EXPECT_NE(bitmap, oldBitmap);
    EXPECT_EQ(GetObjectType(oldDc), 0u);
    EXPECT_EQ(GetObjectType(oldBitmap), 0u);
    EXPECT_EQ(plat::GetBitmapSurface(oldBitmap), nullptr);
    EXPECT_EQ(SelectObject(dc, oldBitmap), nullptr);
    EXPECT_EQ(SelectObject(oldDc, bitmap), nullptr);
    EXPECT_FALSE(BitBlt(oldDc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(PatBlt(oldDc, 0, 0, 1, 1, PATCOPY));
    EXPECT_FALSE(DeleteDC(oldDc));
    EXPECT_FALSE(DeleteObject(oldBitmap));
    EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_MEMDC));
    EXPECT_EQ(GetObjectType(bitmap), DWORD(OBJ_BITMAP));
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Live handles are counted as before: recycled objects are not alive.
TEST(Recycler, LiveCountsRiseAndFall)
{
    using plat::HandleKind;
    const std::size_t dcs = plat::LiveHandleCount(HandleKind::DC);
    const std::size_t bitmaps = plat::LiveHandleCount(HandleKind::Bitmap);
    for (int round = 0; round < 3; ++round) {
        std::vector<HDC> made;
        std::vector<HBITMAP> bits;
        for (int i = 0; i < 5; ++i) {
            made.push_back(CreateCompatibleDC(nullptr));
            bits.push_back(CreateBitmap(8, 8, 1, 32, nullptr));
        }
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::DC), dcs + 5);
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::Bitmap), bitmaps + 5);
        for (HDC dc : made)
            DeleteDC(dc);
        for (HBITMAP bitmap : bits)
            DeleteObject(bitmap);
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::DC), dcs);
        EXPECT_EQ(plat::LiveHandleCount(HandleKind::Bitmap), bitmaps);
    }
}

// The kept memory stays within the budget, and a full-screen bitmap made and
// deleted per erase is not kept at all.
TEST(Recycler, KeptMemoryStaysWithinTheBudget)
{
    for (int i = 1; i <= 40; ++i)
        DeleteObject(CreateBitmap(100 + i, 300, 1, 32, nullptr));
    EXPECT_LE(TheRecycler().SurfaceBytes(), plat::kRecycledSurfaceBudget);
    EXPECT_GT(TheRecycler().SurfaceBytes(), 0u);

    const std::size_t before = TheRecycler().SurfaceBytes();
    HBITMAP screen = CreateBitmap(1920, 1080, 1, 32, nullptr);
    {
        Canvas canvas{gdi_test::UniqueBitmap(screen)};
        SetPixel(canvas.dc(), 5, 5, RGB(1, 1, 1));
    }
    EXPECT_LE(TheRecycler().SurfaceBytes(), before);
    HBITMAP again = CreateBitmap(1920, 1080, 1, 32, nullptr);
    EXPECT_EQ(plat::GetBitmapSurface(again)->Bytes() < 1920u * 1080u, true) << "made anew, holding no pixels";
    DeleteObject(again);
}

// A bitmap's memory comes back from the recycler for the same size.
TEST(Recycler, MemoryOfTheSameSizeIsReused)
{
    HBITMAP first = CreateBitmap(50, 40, 1, 32, nullptr);
    const plat::Surface* surface = plat::GetBitmapSurface(first);
    {
        Canvas canvas{gdi_test::UniqueBitmap(first)};
        SetPixel(canvas.dc(), 1, 1, RGB(1, 1, 1));
    }
    HBITMAP second = CreateBitmap(50, 40, 1, 32, nullptr);
    EXPECT_EQ(plat::GetBitmapSurface(second), surface);
    HBITMAP mono = CreateBitmap(50, 40, 1, 1, nullptr);
    EXPECT_NE(plat::GetBitmapSurface(mono), surface) << "another format";
    EXPECT_EQ(plat::GetBitmapSurface(mono)->Format(), plat::PixelFormat::Monochrome);
    DeleteObject(mono);
    DeleteObject(second);
}

// A picture's bitmap deleted before what was copied from it is looked at, as
// a paint does with its off-screen image: the copy still shows the picture,
// read through from the deleted bitmap's pixels, and those pixels are used
// again only once no copy waits on them (here, the next frame's copy over
// the same place), while new bitmaps meanwhile get other memory.
TEST(Recycler, ABitmapDeletedWhileACopyWaitsOnItKeepsItsPixelsUntilThen)
{
    constexpr int kSide = 80;  // large enough for the copy to wait
    Canvas window = Canvas::Color(100, 100);
    const plat::Surface* firstMemory = nullptr;
    for (const COLORREF frame : {RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90)}) {
        SCOPED_TRACE(frame);
        {
            Canvas image = Canvas::Color(kSide, kSide);
            if (!firstMemory)
                firstMemory = &image.pixels();
            if (frame == RGB(40, 50, 60)) {
                EXPECT_NE(&image.pixels(), firstMemory) << "the first frame's image is still read";
            }
            if (frame == RGB(70, 80, 90)) {
                EXPECT_EQ(&image.pixels(), firstMemory) << "no copy waits on the first frame's image";
            }
            image.Fill(frame);
            SetPixel(image.dc(), 5, 6, RGB(255, 0, 0));
            ASSERT_TRUE(BitBlt(window.dc(), 10, 10, kSide, kSide, image.dc(), 0, 0, SRCCOPY));
        }
        std::uint32_t scratch[kSide];
        const std::uint32_t* row = window.pixels().ReadRow(16, 10, 10 + kSide, scratch);
        EXPECT_EQ(row[5], plat::ToPixel(RGB(255, 0, 0)));
        EXPECT_EQ(row[6], plat::ToPixel(frame));
        EXPECT_EQ(window.at(9, 16), RGB(0, 0, 0));
        EXPECT_EQ(window.at(50, 50), frame);
    }
    // Drawn on, the window's rows are worked out from the image still kept.
    SetPixel(window.dc(), 50, 20, RGB(1, 1, 1));
    EXPECT_EQ(window.at(15, 16), RGB(255, 0, 0));
    EXPECT_EQ(window.at(51, 20), RGB(70, 80, 90));
}
