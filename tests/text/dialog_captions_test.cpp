// The dialog font is drawn condensed so that the captions fit the statics
// they were laid out in; "Arial" keeps the plain face's widths.
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using text_test::DialogFont;
using text_test::LogFont;
using text_test::MemoryDC;
using text_test::ScopedFont;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Two pixels on each side, so that no caption touches its control's edges.
constexpr int kRoom = 4;

int Width(const LOGFONT& logFont, const std::string& text)
{
    MemoryDC dc(8, 8, kWhite);
    ScopedFont font(dc.Get(), logFont);
    SIZE extent{};
    GetTextExtentPoint32(dc.Get(), text.c_str(), int(text.size()), &extent);
    return extent.cx;
}

TEST(DialogCaptions, HitCaptionFirstLineFitsItsStatic)
{
    // Control 1011 is 78 dialog units = 117 px wide; Liberation Sans at its
    // own width makes this line 120 px.
    EXPECT_LE(Width(DialogFont(), "Nombre de chocs en 5 s"), 117 - kRoom);
}

// Every caption of the two dialogs, wrapped in its control as the static
// wraps it: each stays on the lines it was written on, with room to spare.
TEST(DialogCaptions, EveryCaptionFitsItsControl)
{
    struct Case {
        int id;
        const char* text;
        int width;  // px, from the template's dialog units at 6 px per 4 units
        LOGFONT font;
    };
    const Case cases[] = {
        {1003, "Temp\xE9rature du gaz", 114, DialogFont()},
        {1005, "Vitesse", 157, LogFont("MS Sans Serif", -12)},
        {1006, "Nombre de particules", 114, DialogFont()},
        {1008, "Pression du gaz", 114, DialogFont()},
        {1010, "12345", 111, LogFont("MS Sans Serif", -18)},
        {1011, "Nombre de chocs en 5 s\nsur la surface 'S'", 117, DialogFont()},
        {1014, "entre 20 et 200", 117, DialogFont()},
        {1015, "Temp\xE9rature et pression d'un gaz parfait", 373, LogFont("MS Sans Serif", -14, FW_BOLD)},
        {2, "&Terminer", 75, DialogFont()},
        {2600, "Retour", 48, DialogFont()},  // the catalogue's button
    };
    MemoryDC dc(8, 8, kWhite);
    for (const Case& c : cases) {
        ScopedFont font(dc.Get(), c.font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc.Get(), &tm);
        RECT rect{0, 0, c.width, 100};
        const int height = DrawText(dc.Get(), c.text, -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_EXPANDTABS);
        const std::string text(c.text);
        const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(height, lines * tm.tmHeight) << c.id << " wraps";
        EXPECT_LE(rect.right - rect.left, c.width - kRoom) << c.id;
    }
}

// The tile captions' 9-point "ARIAL" and Arial at the dialog font's size
// measure what the metric-compatible face gives, untouched by the dialog
// font's condensing, though both come from the same file at one size.
TEST(DialogCaptions, ArialKeepsItsWidths)
{
    struct Case {
        LOGFONT font;
        const char* text;
        int width;
    };
    const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Case cases[] = {
        {LogFont("ARIAL", -12), "Tourbelin", 52},
        {LogFont("ARIAL", -12), letters, 368},
        {LogFont("Arial", -11), "Nombre de chocs en 5 s", 120},
        {LogFont("Arial", -11), letters, 334},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Width(c.font, c.text), c.width) << c.font.lfFaceName << " " << c.font.lfHeight << " " << c.text;
    }
    EXPECT_LT(Width(DialogFont(), letters), 334);
}

RECT InkOf(const LOGFONT& logFont, const char* text)
{
    MemoryDC dc(160, 60, kWhite);
    ScopedFont font(dc.Get(), logFont);
    SetBkMode(dc.Get(), TRANSPARENT);
    RECT rect{0, 0, 160, 60};
    DrawText(dc.Get(), text, -1, &rect, DT_SINGLELINE);
    return dc.InkBounds();
}

// The outlines are condensed with the advances, not just drawn closer
// together, and on the same rows as the plain face's: hinting stays vertical.
TEST(DialogCaptions, InkIsCondensedWithTheAdvances)
{
    const RECT condensed = InkOf(LogFont("MS Sans Serif", -40), "W");
    const RECT plain = InkOf(LogFont("Arial", -40), "W");
    EXPECT_LE(condensed.right - condensed.left, (plain.right - plain.left) * 95 / 100);
    EXPECT_GE(condensed.right - condensed.left, (plain.right - plain.left) * 85 / 100);
    EXPECT_EQ(condensed.top, plain.top);
    EXPECT_EQ(condensed.bottom, plain.bottom);

    const RECT caption = InkOf(DialogFont(), "Nombre de chocs en 5 s");
    const RECT plainCaption = InkOf(LogFont("Arial", -11), "Nombre de chocs en 5 s");
    EXPECT_EQ(caption.top, plainCaption.top);
    EXPECT_EQ(caption.bottom, plainCaption.bottom);
}

}  // namespace
