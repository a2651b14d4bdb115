// A document can ask for as many character formats as it has bytes; the
// fonts it is drawn in stay bounded, and a format past the bound is drawn in
// the nearest font already made.
#include "platform/controls/internal/rich_fonts.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/muldiv.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen_dpi.h"
#include "platform/gdi/text.h"

namespace {

using plat::rich::RichFonts;

plat::rtf::CharFormat Format(const char* pszFace, int nHalfPoints, bool bBold)
{
    plat::rtf::CharFormat format;
    format.face = pszFace;
    format.halfPoints = nHalfPoints;
    format.bold = bBold;
    return format;
}

LOGFONT FontOf(const RichFonts& fonts, RichFonts::FontId id)
{
    LOGFONT logFont{};
    GetObject(fonts.Handle(id), sizeof logFont, &logFont);
    return logFont;
}

TEST(RichFonts, ADocumentOfManyFormatsKeepsItsFontsBoundedAndTakesTheNearest)
{
    RichFonts fonts;
    std::vector<RichFonts::FontId> made;
    for (int nHalfPoints = 2; nHalfPoints <= 288; ++nHalfPoints)
        for (const bool bBold : {false, true})
            made.push_back(fonts.Find(Format("Arial", nHalfPoints, bBold)));
    EXPECT_EQ(fonts.Count(), plat::rich::kMaxFonts);

    // The first formats keep their own fonts.
    EXPECT_EQ(fonts.Find(Format("Arial", 2, false)), made[0]);
    EXPECT_NE(made[0], made[1]);
    // Past the bound: the same face and style, the nearest size made (129 half-points, the last).
    const LOGFONT bold = FontOf(fonts, fonts.Find(Format("Arial", 200, true)));
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, -MulDiv(129, plat::kScreenDpi, 144));
    const LOGFONT regular = FontOf(fonts, fonts.Find(Format("Arial", 40, false)));
    EXPECT_EQ(regular.lfWeight, FW_NORMAL);
    EXPECT_EQ(regular.lfHeight, -MulDiv(40, plat::kScreenDpi, 144));
    // A face never made: the first font, which draws.
    EXPECT_EQ(fonts.Find(Format("Courier New", 24, false)), made[0]);
    EXPECT_EQ(fonts.Count(), plat::rich::kMaxFonts);
    EXPECT_GT(fonts.Width(made[0], 'W'), 0);
}

}  // namespace
