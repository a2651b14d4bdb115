// The check at start under the machine's own font configuration, with the
// program's stand-ins installed (fonts-liberation2): the faces it finds in
// the resource set, and nothing to say about them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/font_check.h"
#include "platform/session/resource_fonts.h"

namespace {

using Faces = std::vector<std::string>;

TEST(ResourceFonts, TheFacesComeFromTheDialogTemplatesAndTheDocumentsFontTables)
{
    EXPECT_EQ(plat::ResourceFaceNames(), (Faces{"MS Sans Serif", "Arial", "Times New Roman"}));
}

TEST(ResourceFonts, WithTheStandInsInstalledTheCheckIsSilent)
{
    const plat::FontCheck check = plat::CheckResourceFonts();
    EXPECT_TRUE(check.Usable()) << check.failure;
    EXPECT_TRUE(check.warnings.empty()) << check.warnings.front();
    const plat::FaceResolution dialog = plat::ResolveFaceName("MS Sans Serif");
    EXPECT_EQ(dialog.used, "Liberation Sans");
    EXPECT_TRUE(dialog.fits);
    EXPECT_EQ(plat::ResolveFaceName("times new roman").used, "Liberation Serif");
}

TEST(RtfFontTable, EntriesInGroupsOrInTheTablesOwnGroup)
{
    EXPECT_EQ(plat::RtfFontTableFaces("{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                                      "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\\f0 Texte}"),
              (Faces{"Arial", "Times New Roman"}));
    EXPECT_EQ(plat::RtfFontTableFaces("{\\rtf1{\\fonttbl\\f0\\fnil Courier New;\\f1\\fswiss Arial;}}"),
              (Faces{"Courier New", "Arial"}));
}

TEST(RtfFontTable, SkippedDestinationsEscapesAndRepeats)
{
    EXPECT_EQ(plat::RtfFontTableFaces("{\\fonttbl{\\f0\\fswiss{\\*\\panose 020b0604020202020204}Arial"
                                      "{\\*\\falt Helvetica};}{\\f1 Na\\'efve Sans;}{\\f2 ARIAL;}{\\f3 ;}}"),
              (Faces{"Arial", "Na\xEFve Sans"}));
}

TEST(RtfFontTable, NoTableOrABrokenOne)
{
    EXPECT_EQ(plat::RtfFontTableFaces("{\\rtf1 Texte sans table}"), Faces{});
    EXPECT_EQ(plat::RtfFontTableFaces(""), Faces{});
    EXPECT_EQ(plat::RtfFontTableFaces("{\\fonttbl{\\f0 Arial;"), (Faces{"Arial"}));
    EXPECT_EQ(plat::RtfFontTableFaces("{\\fonttbl{\\f0 Arial\\"), Faces{});
}

}  // namespace
