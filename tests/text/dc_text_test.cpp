/*
 * Exercises the text calls of a device context: metrics, extents, DrawText, TextOut, ExtTextOut
 * and the life of font handles. The tests draw on small in-memory targets with a selected font,
 * then check returned numbers and read pixels back. Ink means pixels that differ from the
 * background, and its bounds exclude the right and bottom edges, so a right edge of 0 means
 * nothing was drawn. Widths are compared with measured extents where possible, so that few
 * expectations depend on the exact glyph shapes.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

#include "platform/base/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/surface_dc.h"
#include "platform/gdi/text.h"
#include "tests/text/ink.h"
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

namespace {

using text_test::DialogFont;
using text_test::LogFont;
using text_test::MemoryDC;
using text_test::ScopedFont;

constexpr COLORREF kDialogBack = RGB(203, 189, 167);

TEST(TextMetrics, DialogFontGivesTheDialogBaseUnits)
{
    MemoryDC dc(8, 8, kDialogBack);
    // Declared after the DC, so it is destroyed first, while the DC still exists. The other tests
    // keep the same order.
    ScopedFont font(dc.Get(), DialogFont());
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc.Get(), &tm));
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    // Height without the internal leading is the character height, which is what a negative
    // lfHeight asks for: 11 pixels here, in a cell of 13.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);

    // The average of the letters, the other way a dialog manager derives the
    // base unit, agrees.
    const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32(dc.Get(), letters, 52, &extent));
    // This halves the average width of an upper and lower case pair, rounding up. A total of 312
    // gives 12 per pair and (12 + 1) / 2 = 6; totals from 286 to 337 all end at 6.
    EXPECT_EQ((extent.cx / 26 + 1) / 2, 6);
    EXPECT_EQ(extent.cy, 13);
}

// A caption static's styling: the dialog font's record with a bold weight
// and a character height of 14 pixels.
TEST(TextMetrics, RestyledDialogFont)
{
    const LOGFONT dialog = DialogFont();
    HFONT dialogFont = CreateFontIndirect(&dialog);
    LOGFONT logFont{};
    // GetObject returns the bytes it copied. A LOGFONT takes 60: five 4-byte numbers, eight single
    // bytes and a 32-byte face name.
    ASSERT_EQ(GetObject(dialogFont, sizeof logFont, &logFont), 60);
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(logFont.lfHeight, -11);
    // Only the copied record changes. The font it came from keeps its weight and height, and a
    // second font is made from the edited record.
    logFont.lfWeight = FW_BOLD;
    logFont.lfHeight = -14;

    MemoryDC dc(8, 8, kDialogBack);
    ScopedFont bold(dc.Get(), logFont);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc.Get(), &tm));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 14);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    LOGFONT described{};
    ASSERT_EQ(GetObject(bold.Get(), sizeof described, &described), 60);
    EXPECT_STREQ(described.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(described.lfWeight, FW_BOLD);
    // With no buffer, the call reports the size that a full record needs.
    EXPECT_EQ(GetObject(bold.Get(), 0, nullptr), 60);
    // This font was never selected into a DC, so it can be deleted directly.
    DeleteObject(dialogFont);
}

TEST(TextMetrics, BoldMeasuresWider)
{
    MemoryDC dc(8, 8, kDialogBack);
    const char* const text = "Temp\xE9rature du gaz";
    SIZE regular{};
    SIZE bold{};
    {
        // The inner scope ends the regular font's use before the bold one is selected, so each
        // measurement is taken with its own font on the same DC.
        ScopedFont font(dc.Get(), DialogFont());
        GetTextExtentPoint32(dc.Get(), text, int(std::strlen(text)), &regular);
    }
    {
        ScopedFont font(dc.Get(), DialogFont(FW_BOLD));
        GetTextExtentPoint32(dc.Get(), text, int(std::strlen(text)), &bold);
    }
    EXPECT_GT(bold.cx, regular.cx);
    // Weight changes the width only; a layout that switches to bold keeps its line height.
    EXPECT_EQ(bold.cy, regular.cy);
}

TEST(TextMetrics, FaceNameIsCutToItsField)
{
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                            "A face name that is much longer than thirty-one characters");
    LOGFONT logFont{};
    ASSERT_EQ(GetObject(font, sizeof logFont, &logFont), 60);
    // The field holds LF_FACESIZE characters including the terminating zero, so 31 are left of the
    // longer name.
    EXPECT_EQ(std::strlen(logFont.lfFaceName), std::size_t(LF_FACESIZE - 1));
    DeleteObject(font);
}

TEST(DrawText, CalcRectSizes)
{
    MemoryDC dc(8, 8, kDialogBack);
    ScopedFont font(dc.Get(), DialogFont());
    // GetTextExtentPoint32 does no prefix handling: an ampersand is measured like any other
    // character. That makes it an independent yardstick for the widths DrawText should compute
    // after it has dealt with prefixes.
    const auto extent = [&](const char* text) {
        SIZE size{};
        GetTextExtentPoint32(dc.Get(), text, int(std::strlen(text)), &size);
        return size.cx;
    };
    struct Case {
        const char* text;
        UINT format;
        LONG width;
        LONG height;
    };
    // A single ampersand is dropped unless DT_NOPREFIX is given, and a double one counts as one. A
    // newline starts a second line, 2 x 13 = 26 high and as wide as the longer line; under
    // DT_SINGLELINE it adds neither height nor width. Empty text measures 0 by 0.
    const Case cases[] = {
        {"Retour", DT_SINGLELINE | DT_CENTER, extent("Retour"), 13},
        {"&Terminer", DT_SINGLELINE, extent("Terminer"), 13},
        {"&Terminer", DT_SINGLELINE | DT_NOPREFIX, extent("&Terminer"), 13},
        {"Pile && face", DT_SINGLELINE, extent("Pile & face"), 13},
        {"Nombre de chocs en 5 s\nsur la surface 'S'", 0, extent("Nombre de chocs en 5 s"), 26},
        {"Nombre de chocs en 5 s\nsur la surface 'S'", DT_SINGLELINE, extent("Nombre de chocs en 5 ssur la surface 'S'"), 13},
        {"", DT_SINGLELINE, 0, 0},
    };
    for (const Case& c : cases) {
        // The rectangle starts empty and away from the origin, which shows that measuring moves
        // only the right and bottom edges: a 13-pixel line turns bottom 7 into 20.
        RECT rect{5, 7, 5, 7};
        const int height = DrawText(dc.Get(), c.text, -1, &rect, c.format | DT_CALCRECT);
        EXPECT_EQ(height, c.height) << c.text;
        EXPECT_EQ(rect.left, 5) << c.text;
        EXPECT_EQ(rect.top, 7) << c.text;
        EXPECT_EQ(rect.right - rect.left, c.width) << c.text;
        EXPECT_EQ(rect.bottom - rect.top, c.height) << c.text;
        // All cases share one DC, so ink left by an earlier case would show here too.
        EXPECT_FALSE(dc.InkBounds().right) << "measuring drew: " << c.text;
    }
}

// Centred text lands exactly where left-aligned text drawn at the centred
// position does, and DrawText reports where it ends.
TEST(DrawText, CentredPlacement)
{
    MemoryDC centred(120, 40, kDialogBack);
    MemoryDC placed(120, 40, kDialogBack);
    ScopedFont fontA(centred.Get(), DialogFont());
    ScopedFont fontB(placed.Get(), DialogFont());
    SIZE size{};
    GetTextExtentPoint32(centred.Get(), "Retour", 6, &size);
    for (HDC hdc : {centred.Get(), placed.Get()}) {
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(255, 255, 0));
    }

    // The bounds give y = (5 + 36 - 13) / 2 = 14. DrawText returns the text's bottom measured from
    // the rectangle's top, not from the DC's: 14 + 13 - 5 = 22.
    RECT rect{10, 5, 111, 36};
    const int bottom = DrawText(centred.Get(), "Retour", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const int x = (10 + 111 - size.cx) / 2;
    const int y = (5 + 36 - 13) / 2;
    EXPECT_EQ(bottom, y + 13 - 5);
    // The position is the rectangle's top left corner, and the far edges reach the bitmap's end so
    // that nothing is clipped.
    RECT at{x, y, 120, 40};
    DrawText(placed.Get(), "Retour", -1, &at, DT_SINGLELINE);
    // Without this check, two blank bitmaps would also pass as the same pixels.
    EXPECT_GT(centred.InkBounds().right, 0);
    EXPECT_TRUE(centred.SamePixels(placed));
}

TEST(DrawText, MnemonicIsUnderlined)
{
    MemoryDC withPrefix(100, 16, kDialogBack);
    MemoryDC literal(100, 16, kDialogBack);
    ScopedFont fontA(withPrefix.Get(), DialogFont());
    ScopedFont fontB(literal.Get(), DialogFont());
    RECT rect{0, 0, 100, 16};
    DrawText(withPrefix.Get(), "&Terminer", -1, &rect, DT_SINGLELINE);
    DrawText(literal.Get(), "Terminer", -1, &rect, DT_SINGLELINE);
    // Only the row under the T differs.
    const RECT differs = text_test::InkBoundsOf(rect, [&](int x, int y) {
        // Pixels that differ between the two bitmaps play the part of ink, so the bounds found are
        // those of the underline alone.
        return GetPixel(withPrefix.Get(), x, y) != GetPixel(literal.Get(), x, y);
    });
    SIZE t{};
    GetTextExtentPoint32(literal.Get(), "T", 1, &t);
    EXPECT_EQ(differs.left, 0);
    // The underline runs over the full advance width of the T, from the text's start, and is one
    // pixel thick.
    EXPECT_EQ(differs.right, t.cx);
    EXPECT_EQ(differs.bottom - differs.top, 1);
    EXPECT_GT(differs.top, 10);  // under the baseline
}

TEST(DrawText, ClippedToItsRectangleUnlessNoClip)
{
    MemoryDC dc(100, 30, kDialogBack);
    ScopedFont font(dc.Get(), LogFont("Arial", -20));
    SetBkMode(dc.Get(), TRANSPARENT);
    // Six wide letters at this height overflow both to the right and below, so the ink must stop
    // exactly at edges 40 and 18. The top is only bounded, since the space above the letters may
    // leave rows empty.
    RECT rect{10, 5, 40, 18};
    DrawText(dc.Get(), "WWWWWW", -1, &rect, DT_SINGLELINE);
    const RECT ink = dc.InkBounds();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 40);
    EXPECT_GE(ink.top, 5);
    EXPECT_EQ(ink.bottom, 18);

    MemoryDC unclipped(100, 30, kDialogBack);
    ScopedFont other(unclipped.Get(), LogFont("Arial", -20));
    // The same rectangle now only places the text; the ink has to pass both edges that held it
    // before.
    DrawText(unclipped.Get(), "WWWWWW", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(unclipped.InkBounds().right, 40);
    EXPECT_GT(unclipped.InkBounds().bottom, 18);
}

TEST(ExtTextOut, OpaqueAndClippedRectangle)
{
    MemoryDC dc(100, 30, kDialogBack);
    ScopedFont font(dc.Get(), LogFont("Arial", -20));
    SetBkColor(dc.Get(), RGB(0, 0, 255));
    const RECT rect{5, 5, 30, 25};
    // The text starts at (0, 0), outside the rectangle. ETO_OPAQUE fills the rectangle with the
    // background colour, and ETO_CLIPPED cuts away what the letters would draw outside it, so the
    // ink bounds equal the rectangle.
    ASSERT_TRUE(ExtTextOut(dc.Get(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, "WWWW", 4, nullptr));
    const RECT ink = dc.InkBounds();
    EXPECT_EQ(ink.left, 5);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 30);
    EXPECT_EQ(ink.bottom, 25);
    // The right and bottom edges are exclusive, so (29, 24) is the last pixel of the filled area.
    EXPECT_EQ(GetPixel(dc.Get(), 29, 24), RGB(0, 0, 255));
}

TEST(TextOut, OpaqueModeFillsTheCellOnly)
{
    MemoryDC dc(60, 20, kDialogBack);
    ScopedFont font(dc.Get(), DialogFont());
    SetBkColor(dc.Get(), RGB(255, 255, 255));
    SetBkMode(dc.Get(), OPAQUE);
    ASSERT_TRUE(TextOut(dc.Get(), 3, 2, "gaz", 3));
    SIZE size{};
    GetTextExtentPoint32(dc.Get(), "gaz", 3, &size);
    const RECT ink = dc.InkBounds();
    // The filled cell starts at the given point and is as wide as the text's extent and one line
    // high: its bottom is 2 + 13 = 15.
    EXPECT_EQ(ink.left, 3);
    EXPECT_EQ(ink.top, 2);
    EXPECT_EQ(ink.right, 3 + size.cx);
    EXPECT_EQ(ink.bottom, 2 + 13);
    EXPECT_EQ(GetPixel(dc.Get(), 3, 2), RGB(255, 255, 255));
}

TEST(DrawText, FontsAndDefaults)
{
    struct Case {
        const char* name;
        LOGFONT font;
    };
    // Each record must still lead to a usable font: a face that does not exist, a name in another
    // letter case, and an empty name with height 0. Only the presence of ink is checked, since the
    // glyphs may differ.
    const Case cases[] = {
        {"unknown face", LogFont("No Such Face 1987", -11)},
        {"9-point ARIAL", LogFont("ARIAL", -12)},
        {"Times New Roman", LogFont("Times New Roman", -16)},
        {"empty face name", LogFont("", 0)},
    };
    for (const Case& c : cases) {
        MemoryDC dc(120, 30, kDialogBack);
        ScopedFont font(dc.Get(), c.font);
        RECT rect{0, 0, 120, 30};
        DrawText(dc.Get(), "Retour", -1, &rect, DT_SINGLELINE);
        EXPECT_GT(dc.InkBounds().right, 0) << c.name;
    }
    // A DC that never had a font selected draws in the system font.
    MemoryDC plain(120, 30, kDialogBack);
    RECT rect{0, 0, 120, 30};
    // The returned height tells which font was used: 16 is the system font's line, where the
    // dialog font would give 13.
    EXPECT_EQ(DrawText(plain.Get(), "Retour", -1, &rect, DT_SINGLELINE), 16);
    EXPECT_GT(plain.InkBounds().right, 0);
}

// Whoever shows a window's surface copies only what was drawn since the last
// time; drawn text must be part of that, and measuring must not be.
TEST(DrawText, ReportsWhatItDrew)
{
    auto surface = std::make_shared<plat::Surface>(200, 60, plat::PixelFormat::Xrgb32);
    // The DC's origin lies at (20, 10) on the surface, so the text rectangle from 0 to 150 covers
    // surface columns 20 to 170. Damage is reported in surface coordinates, hence those limits
    // below.
    HDC hdc = plat::MakeSurfaceDC(surface, POINT{20, 10}, RECT{0, 0, 200, 60});
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(255, 255, 255));
    RECT rect{0, 0, 150, 40};
    DrawText(hdc, "Retour", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Taking the damage also clears it, so it must be read once before the measuring step;
    // otherwise the drawn text would still be reported there.
    const RECT damage = surface->TakeDamage();
    const RECT ink =
        text_test::InkBoundsOf(surface->Bounds(), [&](int x, int y) { return surface->Row(y)[x] != 0; });
    // The comparisons below mean nothing for an empty ink rectangle, so the test stops here if no
    // text was found.
    ASSERT_LT(ink.left, ink.right);
    EXPECT_LE(damage.left, ink.left);
    EXPECT_LE(damage.top, ink.top);
    EXPECT_GE(damage.right, ink.right);
    EXPECT_GE(damage.bottom, ink.bottom);
    EXPECT_GE(damage.left, 20);  // within the text's rectangle, on the surface
    EXPECT_LE(damage.right, 170);

    RECT measured{0, 0, 0, 0};
    DrawText(hdc, "Retour", -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    const RECT none = surface->TakeDamage();
    // A left edge at or past the right one is an empty rectangle: measuring marked nothing for
    // copying.
    EXPECT_GE(none.left, none.right);
    DeleteDC(hdc);
}

TEST(DrawText, MonochromeTargetStaysBlackAndWhite)
{
    MemoryDC dc(60, 16, RGB(255, 255, 255), 1);
    ScopedFont font(dc.Get(), DialogFont());
    RECT rect{0, 0, 60, 16};
    DrawText(dc.Get(), "Retour", -1, &rect, DT_SINGLELINE);
    int black = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = GetPixel(dc.Get(), x, y);
            // Smoothed glyph edges would give greys, which a two-colour target cannot hold. The
            // first other colour ends the test instead of reporting hundreds of pixels.
            ASSERT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << x << ',' << y;
            black += c == RGB(0, 0, 0);
        }
    }
    // A blank white bitmap would pass the colour check as well, so some black is required.
    EXPECT_GT(black, 10);
}

TEST(DrawText, BadArgumentsDrawNothing)
{
    MemoryDC dc(40, 16, kDialogBack);
    RECT rect{0, 0, 40, 16};
    EXPECT_EQ(DrawText(nullptr, "x", -1, &rect, 0), 0);
    EXPECT_EQ(DrawText(dc.Get(), nullptr, -1, &rect, 0), 0);
    EXPECT_EQ(DrawText(dc.Get(), "x", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawText(dc.Get(), "", -1, &rect, 0), 0);
    SIZE size{};
    // A length of -1 means zero-terminated text for DrawText only; the extent and TextOut calls
    // refuse it.
    EXPECT_FALSE(GetTextExtentPoint32(dc.Get(), nullptr, 3, &size));
    EXPECT_FALSE(GetTextExtentPoint32(dc.Get(), "x", -1, &size));
    EXPECT_FALSE(TextOut(dc.Get(), 0, 0, "x", -1));
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(nullptr, &tm));
    // Extreme coordinates neither overflow nor draw.
    for (const UINT format : {DT_CENTER | DT_VCENTER, DT_RIGHT | DT_BOTTOM, DT_CALCRECT, DT_WORDBREAK}) {
        // The lowest int is written as a subtraction because 2147483648 does not fit an int before
        // the minus applies. Adding these two edges to find a centre, as in CentredPlacement,
        // would overflow.
        RECT far{-2147483647 - 1, -2147483647 - 1, -2147483600, -2147483600};
        DrawText(dc.Get(), "Retour", -1, &far, DT_SINGLELINE | format);
        // Here the rectangle ends at the highest int, only 47 pixels past its start, so adding a
        // text width or a second line to an edge comes close to the limit or passes it.
        RECT edge{2147483600, 2147483600, 2147483647, 2147483647};
        DrawText(dc.Get(), "Retour\nRetour", -1, &edge, format);
    }
    ExtTextOut(dc.Get(), 2147483647, -2147483647 - 1, 0, nullptr, "Retour", 6, nullptr);
    TextOut(dc.Get(), -2147483647 - 1, 2147483647, "Retour", 6);
    // One check serves every call above, as they all drew on this DC.
    EXPECT_EQ(dc.InkBounds().right, 0);
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
}

TEST(TextHandles, FontsAndDCsLeaveTheCountWhereItWas)
{
    plat::GetStockFont(SYSTEM_FONT);  // stock fonts are made once, not counted
    // Both counts are taken before the loop creates anything. Each round makes and releases its
    // own DC and font, so a handle lost per round would leave the total 3 too high.
    const std::size_t before = plat::LiveHandleCount();
    const std::size_t fontsBefore = plat::LiveHandleCount(plat::HandleKind::Font);
    for (int round = 0; round < 3; ++round) {
        MemoryDC dc(40, 16, kDialogBack);
        const LOGFONT bold = DialogFont(FW_BOLD);
        HFONT font = CreateFontIndirect(&bold);
        HGDIOBJ previous = SelectObject(dc.Get(), font);
        EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fontsBefore + 1);
        RECT rect{0, 0, 40, 16};
        DrawText(dc.Get(), "&Terminer", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        // A font selected into a DC cannot be deleted: the call fails and the handle stays alive.
        // Code that drops a font has to select the previous one first, as the next step does.
        EXPECT_FALSE(DeleteObject(font)) << "deleted while selected";
        SelectObject(dc.Get(), text_test::Restorable(previous));
        EXPECT_TRUE(DeleteObject(font));
    }
    EXPECT_EQ(plat::LiveHandleCount(), before);
    // Deleting a stock font reports success but leaves the count alone, so callers need not tell
    // stock fonts from their own.
    EXPECT_TRUE(DeleteObject(plat::GetStockFont(DEFAULT_GUI_FONT)));
    EXPECT_EQ(plat::LiveHandleCount(), before);
}

TEST(TextHandles, StockFonts)
{
    struct Case {
        int index;
        LONG height;
    };
    const Case cases[] = {{SYSTEM_FONT, 16}, {DEFAULT_GUI_FONT, 13}, {ANSI_VAR_FONT, 13}, {ANSI_FIXED_FONT, 13}};
    for (const Case& c : cases) {
        HFONT font = plat::GetStockFont(c.index);
        ASSERT_NE(font, nullptr) << c.index;
        // Repeated requests return the same handle, so a stock font can be fetched on each use
        // without creating another.
        EXPECT_EQ(font, plat::GetStockFont(c.index));
        MemoryDC dc(8, 8, kDialogBack);
        SelectObject(dc.Get(), font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc.Get(), &tm);
        EXPECT_EQ(tm.tmHeight, c.height) << c.index;
    }
    // An index that does not name a stock font gives null, even when it names another stock object
    // such as a brush.
    EXPECT_EQ(plat::GetStockFont(15), nullptr);
    EXPECT_EQ(plat::GetStockFont(WHITE_BRUSH), nullptr);
}

// Not a check: the program's texts through a DC, to look at.
TEST(DrawText, WritesASample)
{
    MemoryDC dc(330, 120, kDialogBack);
    HDC hdc = dc.Get();
    SetBkMode(hdc, TRANSPARENT);
    struct Sample {
        LOGFONT font;
        const char* text;
        COLORREF color;
        RECT rect;
        UINT format;
    };
    // The first text is split after \xE9 because the c that follows is a hex digit and would be
    // taken into the escape.
    const Sample samples[] = {
        {DialogFont(FW_BOLD), "Le gaz dans un r\xE9" "cipient ferm\xE9", RGB(0, 0, 0), {4, 2, 326, 20}, DT_SINGLELINE},
        {DialogFont(), "Temp\xE9rature du gaz", RGB(0, 0, 0), {4, 22, 160, 40}, DT_SINGLELINE},
        {DialogFont(), "Nombre de chocs en 5 s\nsur la surface 'S'", RGB(0, 0, 0), {170, 22, 326, 50}, DT_CENTER},
        {DialogFont(), "entre 20 et 200", RGB(255, 0, 0), {4, 40, 160, 56}, DT_SINGLELINE},
        {LogFont("ARIAL", -12), "Vitesse \x80 \x92 \x9C \x85", RGB(0, 0, 0), {4, 58, 160, 78}, DT_SINGLELINE | DT_CENTER},
    };
    for (const Sample& s : samples) {
        ScopedFont font(hdc, s.font);
        SetTextColor(hdc, s.color);
        // DrawText takes a rectangle it may change, so it gets a copy of the constant sample's.
        RECT rect = s.rect;
        DrawText(hdc, s.text, -1, &rect, s.format);
    }
    // A raised button's caption: yellow on teal, centred.
    HBRUSH teal = CreateSolidBrush(RGB(0, 128, 128));
    RECT button{170, 60, 260, 84};
    FillRect(hdc, &button, teal);
    // FillRect was given the brush directly and it was never selected, so it can go as soon as the
    // fill is done.
    DeleteObject(teal);
    ScopedFont font(hdc, DialogFont());
    SetTextColor(hdc, RGB(255, 255, 0));
    DrawText(hdc, "&Terminer", -1, &button, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // A tip: the system font on pale yellow.
    SelectObject(hdc, plat::GetStockFont(SYSTEM_FONT));
    // Opaque mode makes the text fill its own cell with the background colour, so the tip needs no
    // separate FillRect.
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(255, 255, 192));
    SetTextColor(hdc, RGB(0, 0, 0));
    // TextOut needs the exact length, and 29 is the number of characters in this text; change both
    // together.
    TextOut(hdc, 4, 90, "Le catalogue de la collection", 29);
    dc.WritePpm("/tmp/tourbelin_text_sample.ppm");
}

}  // namespace
