// Block transfers: raster operations, format conversions, clipping and the
// masked-draw sequence built from them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "tests/gdi/gdi_fixture.h"

using gdi_test::Canvas;

namespace {

// Pairs a raster operation code with its expected effect. The lambdas capture nothing, so they
// convert to plain function pointers, and bitwise operations on a whole COLORREF act on each
// channel separately, whatever the channel order.
struct Rop {
    const char* name;
    DWORD code;
    COLORREF (*apply)(COLORREF dest, COLORREF source);
};

// The four RasterOps tests that loop over this table cover each combination of colour and
// monochrome surfaces, so an entry added here is tried in all of them.
const Rop kRops[] = {
    {"SRCCOPY", SRCCOPY, [](COLORREF, COLORREF s) { return s; }},
    {"SRCINVERT", SRCINVERT, [](COLORREF d, COLORREF s) { return d ^ s; }},
    {"SRCAND", SRCAND, [](COLORREF d, COLORREF s) { return d & s; }},
    {"SRCPAINT", SRCPAINT, [](COLORREF d, COLORREF s) { return d | s; }},
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// White has all 24 colour bits set and black has none, so apply on these two colours gives the
// same answer as on single bits: white ^ white is black, as 1 ^ 1 is 0.
COLORREF Bit(bool set)
{
    return set ? kWhite : kBlack;
}

}  // namespace

TEST(RasterOps, ColorToColorCombinesEveryChannel)
{
    // The values give a different result for each operation: XOR makes E2 3B FC, AND makes 10 04
    // 02 and OR makes F2 3F FE.
    const COLORREF dest = RGB(0x12, 0x34, 0x56);
    const COLORREF source = RGB(0xF0, 0x0F, 0xAA);
    for (const Rop& rop : kRops) {
        SCOPED_TRACE(rop.name);
        Canvas target = Canvas::Color(1, 1);
        Canvas picture = Canvas::Color(1, 1);
        target.Fill(dest);
        picture.Fill(source);
        EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, picture.dc(), 0, 0, rop.code));
        EXPECT_EQ(target.at(0, 0), rop.apply(dest, source));
    }
}

// Destination bits 0 0 1 1 against source bits 1 0 1 0 cover every pair.
TEST(RasterOps, MonoToMonoCombinesBits)
{
    for (const Rop& rop : kRops) {
        SCOPED_TRACE(rop.name);
        Canvas target = Canvas::Mono(4, 1);
        Canvas source = Canvas::Mono(4, 1);
        for (int x = 0; x < 4; ++x) {
            SetPixel(target.dc(), x, 0, Bit(x >= 2));
            SetPixel(source.dc(), x, 0, Bit(x % 2 == 0));
        }
        // From destination 0011 and source 1010 the copy leaves 1010, XOR 1001, AND 0010 and OR
        // 1011.
        BitBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, rop.code);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.at(x, 0), rop.apply(Bit(x >= 2), Bit(x % 2 == 0))) << "x=" << x;
    }
}

// 1 takes the destination's background colour and 0 its text colour; the
// source DC's colours play no part.
TEST(RasterOps, MonoToColorUsesDestinationColors)
{
    const COLORREF dest = RGB(0x5A, 0xC3, 0x0F);
    const COLORREF background = RGB(10, 200, 30);
    const COLORREF text = RGB(220, 40, 160);
    for (const Rop& rop : kRops) {
        SCOPED_TRACE(rop.name);
        Canvas target = Canvas::Color(2, 1);
        Canvas mask = Canvas::Mono(2, 1);
        target.Fill(dest);
        // Only the first mask pixel is set; the second relies on a new bitmap starting out as 0.
        SetPixel(mask.dc(), 0, 0, kWhite);
        SetBkColor(target.dc(), background);
        SetTextColor(target.dc(), text);
        // Decoy colours: they differ from the target's, so a conversion that took them from the
        // source DC would fail the comparisons.
        SetBkColor(mask.dc(), RGB(1, 2, 3));
        SetTextColor(mask.dc(), RGB(4, 5, 6));
        BitBlt(target.dc(), 0, 0, 2, 1, mask.dc(), 0, 0, rop.code);
        EXPECT_EQ(target.at(0, 0), rop.apply(dest, background));
        EXPECT_EQ(target.at(1, 0), rop.apply(dest, text));
    }
}

// Source pixels equal to the source DC's background colour give 1, all
// others 0, however close; the destination DC's colours play no part.
TEST(RasterOps, ColorToMonoKeysOnSourceBackground)
{
    const COLORREF key = RGB(255, 0, 255);
    // One step of blue away from the key, so anything looser than exact equality would turn it
    // into 1.
    const COLORREF nearKey = RGB(255, 0, 254);
    for (const Rop& rop : kRops) {
        SCOPED_TRACE(rop.name);
        Canvas target = Canvas::Mono(4, 1);
        Canvas picture = Canvas::Color(4, 1);
        for (int x = 0; x < 4; ++x) {
            SetPixel(target.dc(), x, 0, Bit(x >= 2));
            SetPixel(picture.dc(), x, 0, x % 2 == 0 ? key : nearKey);
        }
        SetBkColor(picture.dc(), key);
        // Taking the key from the target DC instead would swap the ones and zeros, as its
        // background is the near colour.
        SetBkColor(target.dc(), nearKey);
        SetTextColor(target.dc(), kWhite);
        BitBlt(target.dc(), 0, 0, 4, 1, picture.dc(), 0, 0, rop.code);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.at(x, 0), rop.apply(Bit(x >= 2), Bit(x % 2 == 0))) << "x=" << x;
    }
}

TEST(RasterOps, UnknownRopOrMissingSourceFails)
{
    Canvas target = Canvas::Color(2, 2);
    Canvas source = Canvas::Color(2, 2);
    target.Fill(kWhite);
    // A code that is not in kRops must be refused before anything is written; the target is filled
    // white so that a change could be seen.
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00550009));
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_EQ(target.at(0, 0), kWhite);
}

// The picture is drawn over the target with its key colour (top-left pixel)
// transparent: mask from the key, then picture XOR, mask AND, picture XOR on
// a scratch copy of the target, and one copy back.
class MaskedDraw : public ::testing::Test {
protected:
    // CreateMask takes the key from the picture's top-left pixel while Expected compares with this
    // constant, so the pixel table must keep this colour at (0, 0).
    static constexpr COLORREF kKey = RGB(255, 0, 255);
    static constexpr int kW = 4;
    static constexpr int kH = 3;

    // Key colour around a cross, and once inside it at (2, 1); pixels as
    // XRGB for CreateBitmap.
    MaskedDraw()
    {
        const std::uint32_t pixels[kH][kW] = {
            {0xFF00FF, 0x0A141E, 0xFF00FF, 0xFF00FF},
            {0x28323C, 0x46505A, 0xFF00FF, 0x000000},
            {0xFF00FF, 0xFFFFFF, 0xFF00FF, 0xFF00FF},
        };
        m_picture.reset(CreateBitmap(kW, kH, 1, 32, pixels));
        PaintBackdrop();
    }

    // Draws add up on the target, so a test that draws more than once calls this before each one.
    void PaintBackdrop()
    {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                SetPixel(m_target.dc(), x, y, Backdrop(x, y));
    }

    // Reads the surface directly, without selecting the bitmap into a DC. Expected counts on
    // CLR_INVALID for coordinates outside the picture.
    COLORREF PictureAt(int x, int y) const { return plat::GetBitmapSurface(m_picture.get())->Color(x, y); }

    // Each of the 36 pixels gets its own colour, at most 200 in red and green. No picture pixel
    // has blue 99, so backdrop and picture cannot be mistaken for each other.
    static COLORREF Backdrop(int x, int y) { return RGB(x * 40, y * 40, 99); }

    // Must run before DrawTransparent, which selects m_mask.
    void CreateMask()
    {
        gdi_test::UniqueDC maskDc(CreateCompatibleDC(m_target.dc()));
        gdi_test::UniqueDC pictureDc(CreateCompatibleDC(m_target.dc()));
        m_mask.reset(CreateBitmap(kW, kH, 1, 1, nullptr));
        HGDIOBJ oldMask = SelectObject(maskDc.get(), m_mask.get());
        HGDIOBJ oldPicture = SelectObject(pictureDc.get(), m_picture.get());
        // The colour-to-monochrome copy below gives 1 where a source pixel equals this background
        // colour. The picture has to be selected already, since the key is read through its DC.
        SetBkColor(pictureDc.get(), GetPixel(pictureDc.get(), 0, 0));
        BitBlt(maskDc.get(), 0, 0, kW, kH, pictureDc.get(), 0, 0, SRCCOPY);
        // A bitmap can be selected into only one memory DC at a time, and DrawTransparent selects
        // both of these into DCs of its own.
        SelectObject(maskDc.get(), oldMask);
        SelectObject(pictureDc.get(), oldPicture);
    }

    // With mask 1 the target survives: at (1, 2) the backdrop 28 50 63 XOR key FF 00 FF is D7 50
    // 9C, AND white leaves it, and the second XOR gives 28 50 63 back. With mask 0 the AND clears
    // the pixel and the second XOR leaves the picture's colour.
    void DrawTransparent(int x, int y)
    {
        HDC target = m_target.dc();
        gdi_test::UniqueDC scratchDc(CreateCompatibleDC(target));
        gdi_test::UniqueBitmap scratch(CreateBitmap(kW, kH, UINT(GetDeviceCaps(target, PLANES)),
                                                    UINT(GetDeviceCaps(target, BITSPIXEL)), nullptr));
        HGDIOBJ oldScratch = SelectObject(scratchDc.get(), scratch.get());
        // Where the block hangs over the target's edge nothing is read, and the copy back is
        // clipped at the same edge, so those scratch pixels do not reach the target.
        BitBlt(scratchDc.get(), 0, 0, kW, kH, target, x, y, SRCCOPY);
        gdi_test::UniqueDC pictureDc(CreateCompatibleDC(target));
        gdi_test::UniqueDC maskDc(CreateCompatibleDC(target));
        HGDIOBJ oldPicture = SelectObject(pictureDc.get(), m_picture.get());
        HGDIOBJ oldMask = SelectObject(maskDc.get(), m_mask.get());
        // The mask's ones become this background, all bits set, and its zeros the text colour,
        // black in a new DC. The AND step depends on exactly these two values.
        SetBkColor(scratchDc.get(), RGB(255, 255, 255));
        BitBlt(scratchDc.get(), 0, 0, kW, kH, pictureDc.get(), 0, 0, SRCINVERT);
        BitBlt(scratchDc.get(), 0, 0, kW, kH, maskDc.get(), 0, 0, SRCAND);
        BitBlt(scratchDc.get(), 0, 0, kW, kH, pictureDc.get(), 0, 0, SRCINVERT);
        BitBlt(target, x, y, kW, kH, scratchDc.get(), 0, 0, SRCCOPY);
        // Locals are destroyed in reverse order, so scratch goes before scratchDc and must be out
        // of it by then.
        SelectObject(scratchDc.get(), oldScratch);
        SelectObject(pictureDc.get(), oldPicture);
        SelectObject(maskDc.get(), oldMask);
    }

    // What the target should hold at (x, y) after a draw at (left, top).
    COLORREF Expected(int x, int y, int left, int top) const
    {
        // For a draw at (1, 2), target pixel (0, 0) asks for picture pixel (-1, -2), which is
        // outside, so the backdrop is expected.
        const COLORREF picture = PictureAt(x - left, y - top);
        return picture == CLR_INVALID || picture == kKey ? Backdrop(x, y) : picture;
    }

    // Compares the whole target, not just the drawn block, so a write beside it fails too.
    void ExpectDrawnAt(int left, int top)
    {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(m_target.at(x, y), Expected(x, y, left, top)) << "x=" << x << " y=" << y;
    }

    Canvas m_target = Canvas::Color(6, 6);
    gdi_test::UniqueBitmap m_picture;
    gdi_test::UniqueBitmap m_mask;
};

TEST_F(MaskedDraw, MaskIsWhiteExactlyWhereTheKeyColourIs)
{
    CreateMask();
    const plat::Surface& mask = *plat::GetBitmapSurface(m_mask.get());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            EXPECT_EQ(mask.Color(x, y), Bit(PictureAt(x, y) == kKey)) << "x=" << x << " y=" << y;
}

TEST_F(MaskedDraw, KeyColourLeavesTargetUntouched)
{
    CreateMask();
    DrawTransparent(1, 2);
    ExpectDrawnAt(1, 2);
}

TEST_F(MaskedDraw, PartlyOutsideTargetChangesOnlyTheInside)
{
    CreateMask();
    // The first two positions leave a 2 x 2 part of the picture visible. At (-3, -2) only picture
    // pixel (3, 2) lands inside, and it has the key colour, so nothing changes; (6, 0) is wholly
    // outside.
    for (const POINT at : {POINT{-2, 4}, POINT{4, -1}, POINT{-3, -2}, POINT{6, 0}}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
        PaintBackdrop();
        DrawTransparent(at.x, at.y);
        ExpectDrawnAt(at.x, at.y);
    }
}

// A reference model of clipping: a destination pixel changes only when it
// lies in the destination and its source pixel lies in the source.
struct ClipCase {
    // The numbers follow BitBlt's order: destination position, size, then source position.
    const char* name;
    int x, y, cx, cy, xSrc, ySrc;
};

TEST(RasterClipping, OnlyPixelsInsideBothSurfacesChange)
{
    // In "source partly before" target (2, 3) reads source (0, 0) and (3, 3) reads (1, 0); the
    // other pixels map to negative source coordinates. Negative sizes are expected to draw
    // nothing, not to mirror.
    const ClipCase cases[] = {
        {"inside", 1, 1, 2, 2, 0, 0},
        {"partly outside right and bottom", 2, 3, 3, 3, 0, 0},
        {"partly outside left and top", -2, -1, 4, 4, 1, 1},
        {"wholly outside", 5, 1, 3, 3, 0, 0},
        {"wholly outside negative", -9, -9, 3, 3, 0, 0},
        {"source partly outside", 0, 0, 3, 3, 2, 2},
        {"source partly before", 1, 1, 3, 3, -1, -2},
        {"source wholly outside", 0, 0, 2, 2, 7, 0},
        {"negative width", 3, 3, -2, 2, 0, 0},
        {"negative height", 0, 0, 2, -1, 0, 0},
        {"extreme position", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
        {"extreme source", 0, 0, 4, 4, INT_MIN, INT_MAX},
        {"extreme size", 0, 0, INT_MAX, INT_MAX, 0, 0},
    };
    constexpr int kSize = 4;
    // Source colours all have blue 7, so this cannot be taken for a copied pixel.
    constexpr COLORREF kUntouched = RGB(1, 1, 1);
    auto sourceColor = [](int x, int y) { return RGB(BYTE(x * 50 + 10), BYTE(y * 50 + 10), 7); };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas target = Canvas::Color(kSize, kSize);
        Canvas source = Canvas::Color(3, 3);
        target.Fill(kUntouched);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                SetPixel(source.dc(), x, y, sourceColor(x, y));
        BitBlt(target.dc(), c.x, c.y, c.cx, c.cy, source.dc(), c.xSrc, c.ySrc, SRCCOPY);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Widening comes first because the extreme cases overflow int: with ySrc at
                // INT_MAX, row 1 already maps to INT_MAX + 1.
                const long long sx = (long long)x - c.x + c.xSrc;
                const long long sy = (long long)y - c.y + c.ySrc;
                const bool inBlock = x >= c.x && (long long)x < (long long)c.x + c.cx && y >= c.y &&
                                     (long long)y < (long long)c.y + c.cy;
                const bool inSource = sx >= 0 && sx < 3 && sy >= 0 && sy < 3;
                // The narrowing to int happens only once both coordinates are known to be 0 to 2.
                const COLORREF expected = inBlock && inSource ? sourceColor(int(sx), int(sy)) : kUntouched;
                EXPECT_EQ(target.at(x, y), expected) << "x=" << x << " y=" << y;
            }
        }
    }
}

// Moving a block onto itself reads the pixels as they were before the move.
TEST(RasterClipping, OverlappingTransferWithinOneBitmap)
{
    Canvas canvas = Canvas::Color(5, 1);
    for (int x = 0; x < 5; ++x)
        SetPixel(canvas.dc(), x, 0, RGB(BYTE(x), 0, 0));
    // Copying in place from left to right would spread pixel 0 over the whole row.
    BitBlt(canvas.dc(), 1, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY);
    const COLORREF shiftedRight[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(canvas.at(x, 0), shiftedRight[x]) << "x=" << x;
    // The opposite direction, where copying in place from right to left would spread the last
    // pixel instead. Pixel 4 is outside the destination and keeps its 3.
    BitBlt(canvas.dc(), 0, 0, 4, 1, canvas.dc(), 1, 0, SRCCOPY);
    const COLORREF shiftedBack[] = {RGB(0, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(3, 0, 0)};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(canvas.at(x, 0), shiftedBack[x]) << "x=" << x;
}

TEST(PatternFill, PatCopyPaintsWithTheSelectedBrush)
{
    Canvas canvas = Canvas::Color(4, 4);
    canvas.Fill(kBlack);
    HBRUSH brush = CreateSolidBrush(RGB(9, 99, 199));
    HGDIOBJ previous = SelectObject(canvas.dc(), brush);
    // The height of 5 runs past the bottom edge; rows 1 to 3 are painted and the call still
    // succeeds.
    EXPECT_TRUE(PatBlt(canvas.dc(), 1, 1, 2, 5, PATCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.at(x, y), x >= 1 && x < 3 && y >= 1 ? RGB(9, 99, 199) : kBlack) << x << "," << y;
    // BitBlt with PATCOPY needs no source.
    EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 1, 1, nullptr, 0, 0, PATCOPY));
    EXPECT_EQ(canvas.at(0, 0), RGB(9, 99, 199));
    // A null brush makes the fill succeed without painting, so (3, 3), outside the earlier fills,
    // stays black. Selecting it also takes the solid brush out of the DC before that is deleted.
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 4, 4, PATCOPY));
    EXPECT_EQ(canvas.at(3, 3), kBlack);
    SelectObject(canvas.dc(), previous);
    DeleteObject(brush);
}

// On a monochrome bitmap a colour paints as the nearer of black and white.
TEST(PatternFill, ColourOnMonochromeTakesTheNearerOfBlackAndWhite)
{
    // White is nearer when the channels add up to more than 382.5, so 128 + 128 + 127 = 383 is
    // white and 127 + 128 + 127 = 382 is black. Channels count equally: a brightness weighting
    // that favours green would make (255, 0, 255) black and (255, 127, 0) white.
    const struct {
        COLORREF color;
        COLORREF expected;
    } cases[] = {
        {RGB(255, 255, 255), kWhite}, {RGB(0, 0, 0), kBlack},       {RGB(128, 128, 127), kWhite},
        {RGB(127, 128, 127), kBlack}, {RGB(255, 0, 255), kWhite},   {RGB(255, 127, 0), kBlack},
        {RGB(203, 189, 167), kWhite}, {RGB(0, 128, 128), kBlack},
    };
    for (const auto& c : cases) {
        Canvas canvas = Canvas::Mono(1, 1);
        canvas.Fill(c.color);
        EXPECT_EQ(canvas.at(0, 0), c.expected) << std::hex << c.color;
        // Subtracting from white gives the opposite colour, so the SetPixel below has to change
        // the pixel to pass.
        canvas.Fill(kWhite - c.expected);
        // SetPixel returns the colour actually stored, not the one asked for.
        EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, c.color), c.expected);
        EXPECT_EQ(canvas.at(0, 0), c.expected) << std::hex << c.color;
    }
}
