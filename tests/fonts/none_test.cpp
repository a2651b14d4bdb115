// Under a font configuration that finds no face at all: the check at start
// says so, naming the faces and the package to install; text calls still
// answer (measuring in the cells of the faces asked for, drawing nothing).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/font_check.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/session/resource_fonts.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(NoFont, TheCheckFailsNamingTheFacesAndThePackage)
{
    const plat::FontCheck check = plat::CheckResourceFonts();
    EXPECT_FALSE(check.Usable());
    EXPECT_TRUE(check.warnings.empty());
    for (const char* face : {"\"MS Sans Serif\"", "\"Arial\"", "\"Times New Roman\"", "fonts-liberation2"})
        EXPECT_TRUE(Contains(check.failure, face)) << check.failure;
    EXPECT_EQ(check.failure.find('\n'), std::string::npos);
}

TEST(NoFont, NoFaceIsFound)
{
    const plat::FaceResolution arial = plat::ResolveFaceName("Arial");
    EXPECT_EQ(arial.used, "");
    EXPECT_FALSE(arial.fits);
    EXPECT_EQ(arial.package, "fonts-liberation2");
    EXPECT_EQ(plat::ResolveFaceName("No Such Face").used, "");
}

TEST(NoFont, TextStillMeasuresInTheCellOfTheFaceAskedForAndDrawsNothing)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(60, 20, 1, 32, nullptr);  // black
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    LOGFONT logFont{};
    logFont.lfHeight = -11;
    strcpy(logFont.lfFaceName, "MS Sans Serif");
    const HFONT font = CreateFontIndirect(&logFont);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(GetTextMetrics(dc, &metrics));
    EXPECT_EQ(metrics.tmAveCharWidth, 6);
    EXPECT_EQ(metrics.tmHeight, 13);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    EXPECT_TRUE(TextOut(dc, 0, 0, "Vitesse", 7));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(GetPixel(dc, x, y), RGB(0, 0, 0)) << x << ", " << y;
    SelectObject(dc, previous);
    DeleteObject(font);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
