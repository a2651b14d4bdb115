// CFont and the DC's text calls: point sizes at 96 dpi, fonts derived from
// another font's LOGFONT, wrappers of font handles, and text drawn into a
// memory DC in the text colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/afx/canvas.h"

namespace {

using afx_test::Canvas;
using FontTest = afx_test::HandleCheckedTest;

LOGFONT LogFontOf(const CFont& font)
{
    LOGFONT logFont{};
    EXPECT_EQ(font.GetLogFont(&logFont), int(sizeof logFont));
    return logFont;
}

// The dialogs' font: "MS Sans Serif" at 8 points.
LOGFONT DialogLogFont()
{
    LOGFONT logFont{};
    logFont.lfHeight = -11;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = ANSI_CHARSET;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    return logFont;
}

// The smallest rectangle of the area holding every pixel that is not
// white; empty when there is none.
CRect InkBounds(const Canvas& canvas, const CRect& area)
{
    CRect bounds;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (canvas.at(x, y) != RGB(255, 255, 255))
                bounds |= CRect(x, y, x + 1, y + 1);
        }
    }
    return bounds;
}

}  // namespace

TEST_F(FontTest, PointFontsAtTheScreenResolution)
{
    const struct {
        int tenths;
        LONG height;
    } cases[] = {{90, -12}, {80, -11}, {100, -13}, {120, -16}, {-90, -12}, {0, 0}};
    Canvas canvas(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        CFont screen;
        ASSERT_TRUE(screen.CreatePointFont(c.tenths, "ARIAL"));
        CFont onDC;
        ASSERT_TRUE(onDC.CreatePointFont(c.tenths, "ARIAL", &canvas.dc));
        for (const CFont* font : {&screen, &onDC}) {
            const LOGFONT logFont = LogFontOf(*font);
            EXPECT_EQ(logFont.lfHeight, c.height);
            EXPECT_STREQ(logFont.lfFaceName, "ARIAL");
            EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
            EXPECT_EQ(logFont.lfWeight, FW_DONTCARE);
        }
    }

    // The indirect form keeps the rest of the record; a face name too long
    // for the record is cut and still ends in a NUL.
    LOGFONT bold = DialogLogFont();
    bold.lfHeight = 140;
    bold.lfWeight = FW_BOLD;
    CFont font;
    ASSERT_TRUE(font.CreatePointFontIndirect(&bold));
    const LOGFONT made = LogFontOf(font);
    EXPECT_EQ(made.lfHeight, -19);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_STREQ(made.lfFaceName, "MS Sans Serif");
    CFont longName;
    ASSERT_TRUE(longName.CreatePointFont(90, std::string(40, 'n').c_str()));
    EXPECT_EQ(std::string(LogFontOf(longName).lfFaceName), std::string(LF_FACESIZE - 1, 'n'));
    EXPECT_FALSE(CFont().CreatePointFontIndirect(nullptr));
    EXPECT_FALSE(font.CreatePointFont(90, "ARIAL"));
}

TEST_F(FontTest, LogFontRoundTrips)
{
    LOGFONT logFont = DialogLogFont();
    logFont.lfItalic = 1;
    logFont.lfUnderline = 1;
    logFont.lfQuality = 2;
    CFont indirect;
    ASSERT_TRUE(indirect.CreateFontIndirect(&logFont));
    const LOGFONT back = LogFontOf(indirect);
    EXPECT_EQ(std::memcmp(&back, &logFont, sizeof logFont), 0);
    EXPECT_FALSE(CFont().CreateFontIndirect(nullptr));

    CFont direct;
    ASSERT_TRUE(direct.CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    const LOGFONT made = LogFontOf(direct);
    EXPECT_EQ(made.lfHeight, -14);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(made.lfUnderline, 1);
    EXPECT_STREQ(made.lfFaceName, "Arial");
    // A second creation on a full wrapper fails and leaks nothing.
    EXPECT_FALSE(direct.CreateFontIndirect(&logFont));
}

// As a caption static derives its font: the dialog font's record with the
// weight and the character height changed, made into a font on the heap.
TEST_F(FontTest, BoldCaptionFontFromTheDialogFont)
{
    CFont dialogFont;
    const LOGFONT dialog = DialogLogFont();
    dialogFont.CreateFontIndirect(&dialog);
    CGdiObject* wrapper = CGdiObject::FromHandle(dialogFont.GetSafeHandle());
    LOGFONT logFont{};
    ASSERT_EQ(wrapper->GetObject(sizeof logFont, &logFont), 60);
    logFont.lfWeight = FW_BOLD;
    logFont.lfHeight = -14;
    auto caption = std::make_unique<CFont>();
    ASSERT_TRUE(caption->CreateFontIndirect(&logFont));

    const LOGFONT made = LogFontOf(*caption);
    EXPECT_STREQ(made.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(made.lfHeight, -14);
    EXPECT_EQ(made.lfCharSet, ANSI_CHARSET);

    Canvas canvas(1, 1);
    CFont* previous = canvas.dc.SelectObject(caption.get());
    TEXTMETRIC metrics{};
    ASSERT_TRUE(canvas.dc.GetTextMetrics(&metrics));
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 14);
    canvas.dc.SelectObject(previous);
    EXPECT_TRUE(caption->DeleteObject());
}

// Wrappers of font handles are CFonts; selecting fonts back and forth and
// dropping the wrappers leaves every handle count where it was.
TEST_F(FontTest, SelectionAndWrappersLeaveNoHandleBehind)
{
    const std::size_t fonts = plat::LiveHandleCount(plat::HandleKind::Font);
    {
        Canvas canvas(2, 2);
        HGDIOBJ systemFont = GetStockObject(SYSTEM_FONT);
        EXPECT_EQ(canvas.dc.GetCurrentFont()->GetSafeHandle(), systemFont);
        CFont first;
        first.CreatePointFont(90, "ARIAL");
        CFont second;
        second.CreatePointFont(120, "Times New Roman");
        EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fonts + 2);

        for (int round = 0; round < 3; ++round) {
            CFont* original = canvas.dc.SelectObject(&first);
            ASSERT_NE(original, nullptr);
            EXPECT_EQ(original->GetSafeHandle(), systemFont);
            EXPECT_EQ(CFont::FromHandle(static_cast<HFONT>(systemFont)), original);
            EXPECT_EQ(canvas.dc.SelectObject(&second), CFont::FromHandle(first));
            EXPECT_EQ(canvas.dc.GetCurrentFont(), CFont::FromHandle(second));
            EXPECT_EQ(canvas.dc.SelectObject(original)->GetSafeHandle(), second.GetSafeHandle());
            AfxDeleteTempObjects();
        }
        EXPECT_EQ(canvas.dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr);
        EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
        EXPECT_EQ(CFont::FromHandle(reinterpret_cast<HFONT>(canvas.bitmap.GetSafeHandle())), nullptr);
        // A selected font is not deleted, and stays with its wrapper.
        canvas.dc.SelectObject(&first);
        EXPECT_FALSE(first.DeleteObject());
        canvas.dc.SelectStockObject(SYSTEM_FONT);
    }
    AfxDeleteTempObjects();
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fonts);
}

// A tile caption: one line in a 9-point Arial, centred at the top of its
// band, drawn in the text colour on a transparent background.
TEST_F(FontTest, DrawTextInksInTheTextColour)
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 40;
    Canvas canvas(kWidth, kHeight);
    canvas.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    CFont font;
    font.CreatePointFont(90, "ARIAL");
    CFont* previous = canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(RGB(255, 0, 0));
    canvas.dc.SetBkMode(TRANSPARENT);

    const CString caption("Calorim\xE8tre");
    CRect measured(0, 0, 0, 0);
    const int height = canvas.dc.DrawText(caption, measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    const CSize extent = canvas.dc.GetTextExtent(caption);
    TEXTMETRIC metrics{};
    canvas.dc.GetTextMetrics(&metrics);
    EXPECT_EQ(extent, canvas.dc.GetTextExtent(caption, caption.GetLength()));
    EXPECT_EQ(measured.Size(), extent);
    EXPECT_EQ(height, metrics.tmHeight);
    const CRect all(0, 0, kWidth, kHeight);
    EXPECT_TRUE(InkBounds(canvas, all).IsRectEmpty());

    CRect band(0, 10, kWidth, kHeight);
    EXPECT_EQ(canvas.dc.DrawText(caption, band, DT_SINGLELINE | DT_CENTER), metrics.tmHeight);
    const CRect ink = InkBounds(canvas, all);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.top, band.top);
    EXPECT_LE(ink.bottom, band.top + metrics.tmHeight);
    EXPECT_LE(std::abs(ink.left - (kWidth - ink.right)), 3) << "centred";
    bool fullInk = false;
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) {
            const COLORREF c = canvas.at(x, y);
            // Edges blend the red text into the white background.
            EXPECT_TRUE(GetRValue(c) == 255 && GetGValue(c) == GetBValue(c)) << x << "," << y;
            fullInk = fullInk || c == RGB(255, 0, 0);
        }
    }
    EXPECT_TRUE(fullInk);
    canvas.dc.SelectObject(previous);
}

TEST_F(FontTest, TextOutAndExtTextOut)
{
    constexpr int kWidth = 60;
    constexpr int kHeight = 30;
    Canvas canvas(kWidth, kHeight);
    canvas.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    canvas.dc.SetBkMode(TRANSPARENT);

    const CRect all(0, 0, kWidth, kHeight);
    EXPECT_TRUE(canvas.dc.TextOut(30, 5, CString("200")));
    const CRect ink = InkBounds(canvas, all);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.left, 30);
    EXPECT_GE(ink.top, 5);
    EXPECT_TRUE(canvas.dc.TextOut(0, 0, "200", 0));
    EXPECT_EQ(InkBounds(canvas, all), ink);

    // An opaque fill of the rectangle in the background colour, text or not.
    canvas.dc.SetBkColor(RGB(0, 0, 255));
    const CRect box(0, 0, 10, 10);
    EXPECT_TRUE(canvas.dc.ExtTextOut(0, 0, ETO_OPAQUE, box, CString(), nullptr));
    EXPECT_EQ(canvas.at(9, 9), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(10, 10), RGB(255, 255, 255));
    const CRect below(0, 20, kWidth, kHeight);
    EXPECT_TRUE(InkBounds(canvas, below).IsRectEmpty());
    EXPECT_TRUE(canvas.dc.ExtTextOut(0, 20, 0, nullptr, "20", 2, nullptr));
    EXPECT_FALSE(InkBounds(canvas, below).IsRectEmpty());
}
