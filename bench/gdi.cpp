// Drawing costs of one simulation frame: the large block transfers of the
// gas region and the masked container, and the tiny particle copies.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi/gdi.h"

namespace {

// Times block transfers between memory DCs, from whole 240 x 374 surfaces down to 3 x 3 sprites.
// The large copies differ in raster operation and in source or destination depth, so each shows
// the cost of one kind of transfer or conversion. The masked draw and the sprite loop also create
// and delete their DCs inside the timed loop, so handle handling counts in their figures.
constexpr int kWidth = 240;
constexpr int kHeight = 374;

// A memory DC holding a bitmap of the given depth; released at the end.
struct Target {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ previous;

    Target(int width, int height, UINT bits) : bitmap(CreateBitmap(width, height, 1, bits, nullptr))
    {
        // The bitmap that was selected before is kept, since the destructor has to put it back.
        previous = SelectObject(dc, bitmap);
    }
    ~Target()
    {
        // GDI does not delete a bitmap still selected into a DC, so the old one goes back first.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // A copy would own the same handles and release them twice.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

void BlitLarge(benchmark::State& state, DWORD rop, UINT sourceBits)
{
    Target dest(kWidth, kHeight, 32);
    Target source(kWidth, kHeight, sourceBits);
    for (auto _ : state) {
        BitBlt(dest.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, rop);
        benchmark::ClobberMemory();
    }
    // Items are pixels: 240 * 374 = 89,760 for each transfer.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_SrcCopy(benchmark::State& state) { BlitLarge(state, SRCCOPY, 32); }
void BM_SrcInvert(benchmark::State& state) { BlitLarge(state, SRCINVERT, 32); }
void BM_SrcAndFromMask(benchmark::State& state) { BlitLarge(state, SRCAND, 1); }

void BM_MaskFromPicture(benchmark::State& state)
{
    Target mask(kWidth, kHeight, 1);
    Target picture(kWidth, kHeight, 32);
    for (auto _ : state) {
        // Going from 32 bits to 1, GDI sets the pixels that match the source DC's background
        // colour and clears the others.
        BitBlt(mask.dc, 0, 0, kWidth, kHeight, picture.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

// The transparent draw as the program makes it: three DCs, a scratch bitmap
// and five transfers.
void BM_MaskedDraw(benchmark::State& state)
{
    Target target(kWidth, kHeight, 32);
    HBITMAP picture = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(kWidth, kHeight, 1, 1, nullptr);
    for (auto _ : state) {
        HDC scratchDc = CreateCompatibleDC(target.dc);
        HBITMAP scratch = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        HGDIOBJ oldScratch = SelectObject(scratchDc, scratch);
        // The offset reads from (-4, -60), so the scratch image's first 4 columns and 60 rows lie
        // outside the target.
        BitBlt(scratchDc, 0, 0, kWidth, kHeight, target.dc, -4, -60, SRCCOPY);
        HDC pictureDc = CreateCompatibleDC(target.dc);
        HDC maskDc = CreateCompatibleDC(target.dc);
        HGDIOBJ oldPicture = SelectObject(pictureDc, picture);
        HGDIOBJ oldMask = SelectObject(maskDc, mask);
        // Set mask bits expand to the background colour, here white, which SRCAND leaves
        // unchanged; clear bits take the text colour, black by default.
        SetBkColor(scratchDc, RGB(255, 255, 255));
        // Two XORs around the AND choose per pixel. With target 0x0F and picture 0x35 the first
        // gives 0x3A; under white the second returns 0x0F, under black it gives 0x35.
        BitBlt(scratchDc, 0, 0, kWidth, kHeight, pictureDc, 0, 0, SRCINVERT);
        BitBlt(scratchDc, 0, 0, kWidth, kHeight, maskDc, 0, 0, SRCAND);
        BitBlt(scratchDc, 0, 0, kWidth, kHeight, pictureDc, 0, 0, SRCINVERT);
        BitBlt(target.dc, -4, -60, kWidth, kHeight, scratchDc, 0, 0, SRCCOPY);
        SelectObject(scratchDc, oldScratch);
        SelectObject(pictureDc, oldPicture);
        SelectObject(maskDc, oldMask);
        DeleteObject(scratch);
        DeleteDC(scratchDc);
        DeleteDC(pictureDc);
        DeleteDC(maskDc);
    }
    DeleteObject(picture);
    DeleteObject(mask);
}

// 200 particles, each copied through its own memory DC.
void BM_ParticleSprites(benchmark::State& state)
{
    // The height is 374 * 3 / 5 = 224 in whole numbers, the same 224 that bounds the sprite rows
    // below.
    Target target(kWidth, kHeight * 3 / 5, 32);
    HBITMAP sprite = CreateBitmap(3, 3, 1, 32, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            HDC dc = CreateCompatibleDC(target.dc);
            HGDIOBJ old = SelectObject(dc, sprite);
            // The multipliers scatter the sprites repeatably: number 7 lands at 259 % 240 = 19 and
            // 371 % 224 = 147. Those starting in the last two columns or rows are clipped.
            BitBlt(target.dc, (i * 37) % kWidth, (i * 53) % 224, 3, 3, dc, 0, 0, SRCCOPY);
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        benchmark::ClobberMemory();
    }
    DeleteObject(sprite);
}

}  // namespace

BENCHMARK(BM_SrcCopy);
BENCHMARK(BM_SrcInvert);
BENCHMARK(BM_SrcAndFromMask);
BENCHMARK(BM_MaskFromPicture);
BENCHMARK(BM_MaskedDraw);
BENCHMARK(BM_ParticleSprites);
