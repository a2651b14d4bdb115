// Under a font configuration that finds no face at all: the check at start
// says so, naming the faces and the package to install; text calls still
// answer (measuring in the cells of the faces asked for, drawing nothing).
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/font_check.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/base/rect.h"
#include "platform/session/background_font_check.h"
#include "platform/session/resource_fonts.h"
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(NoFont, TheCheckFailsNamingTheFacesAndThePackage)
{
    // With no face to draw in, everything is reported in the failure and the warnings stay empty;
    // warnings are for faces that something else can draw.
    const plat::FontCheck check = plat::CheckResourceFonts();
    EXPECT_FALSE(check.Usable());
    EXPECT_TRUE(check.warnings.empty());
    for (const char* face : {"\"MS Sans Serif\"", "\"Arial\"", "\"Times New Roman\"", "fonts-liberation2"})
        EXPECT_TRUE(Contains(check.failure, face)) << check.failure;
    EXPECT_EQ(check.failure.find('\n'), std::string::npos);
}

TEST(NoFont, TheCheckInTheBackgroundFailsAsTheCheckInPlace)
{
    plat::BackgroundFontCheck background;
    // Asked for first, with the value dropped, so that the background answer is in hand before the
    // check in place runs. The later calls must give that same answer again.
    background.Result();
    const plat::FontCheck inPlace = plat::CheckResourceFonts();
    EXPECT_FALSE(background.Result().Usable());
    EXPECT_EQ(background.Result().failure, inPlace.failure);
    EXPECT_TRUE(background.Result().warnings.empty());
}

TEST(NoFont, NoFaceIsFound)
{
    const plat::FaceResolution arial = plat::ResolveFaceName("Arial");
    EXPECT_EQ(arial.used, "");
    EXPECT_FALSE(arial.fits);
    // The package to install is still named when no face was found, which lets the failure message
    // tell the user what to do.
    EXPECT_EQ(arial.package, "fonts-liberation2");
    EXPECT_EQ(plat::ResolveFaceName("No Such Face").used, "");
}

TEST(NoFont, TextStillMeasuresInTheCellOfTheFaceAskedForAndDrawsNothing)
{
    const text_test::MemoryDC dc(60, 20, RGB(0, 0, 0));
    // Declared after the device context, so it is destroyed before it.
    const text_test::ScopedFont font(dc.Get(), text_test::DialogFont());
    TEXTMETRIC metrics{};
    ASSERT_TRUE(GetTextMetrics(dc.Get(), &metrics));
    EXPECT_EQ(metrics.tmAveCharWidth, 6);
    EXPECT_EQ(metrics.tmHeight, 13);
    // White on black with a transparent background: a drawn letter would show up as ink, and no
    // filled text box can be mistaken for one.
    SetTextColor(dc.Get(), RGB(255, 255, 255));
    SetBkMode(dc.Get(), TRANSPARENT);
    // The call reports success although nothing is drawn, so callers need no special case for a
    // machine without fonts.
    EXPECT_TRUE(TextOut(dc.Get(), 0, 0, "Vitesse", 7));
    EXPECT_TRUE(plat::IsEmpty(dc.InkBounds())) << "nothing drawn without a face";
}

}  // namespace
