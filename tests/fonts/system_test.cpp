// The check at start under the machine's own font configuration, with the
// program's stand-ins installed (fonts-liberation2): the faces it finds in
// the resource set, and nothing to say about them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/rect.h"
#include "platform/gdi/font_check.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/display/memory_display.h"
#include "platform/gdi/text.h"
#include "platform/session/background_font_check.h"
#include "platform/session/resource_fonts.h"
#include "platform/session/session.h"
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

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

// True when some text drew ink into a fresh DC in the font.
bool DrawsInk(const LOGFONT& logFont)
{
    const text_test::MemoryDC dc(120, 30, RGB(255, 255, 255));
    const text_test::ScopedFont font(dc.Get(), logFont);
    RECT rect{0, 0, 120, 30};
    DrawText(dc.Get(), "Retour", -1, &rect, DT_SINGLELINE);
    return !plat::IsEmpty(dc.InkBounds());
}

// Whether the process maps fontconfig's library now.
bool FontConfigMapped()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libfontconfig.so") != std::string::npos)
            return true;
    return false;
}

// After the check, every face the program draws in is known without
// fontconfig's configuration, which it lets go, and without its library,
// which it unloads; a name outside them loads both again and finds what it
// found before, and draws.
TEST(SettledFaces, TheCheckLetsTheConfigurationGoAndAnotherNameReadsItAgain)
{
    const plat::FaceFile before = plat::FindFaceFile("Police inconnue", true, false);
    ASSERT_FALSE(before.path.empty());
    EXPECT_TRUE(plat::FontConfigurationLoaded());
    EXPECT_TRUE(FontConfigMapped());

    EXPECT_TRUE(plat::CheckResourceFonts().Usable());
    EXPECT_FALSE(plat::FontConfigurationLoaded());
    EXPECT_FALSE(FontConfigMapped());
    for (const std::string& face : plat::ResourceFaceNames())
        for (const bool bold : {false, true})
            for (const bool italic : {false, true}) {
                const plat::FaceFile file = plat::MatchFace(face, bold, italic);
                EXPECT_NE(file.path.find("Liberation"), std::string::npos) << face << bold << italic;
                EXPECT_NE(file.fit, plat::FaceFit::Substitute) << face;
            }
    EXPECT_TRUE(DrawsInk(text_test::DialogFont(FW_BOLD)));
    EXPECT_TRUE(DrawsInk(text_test::LogFont("ARIAL", -12)));
    const text_test::MemoryDC dc(120, 30, RGB(255, 255, 255));
    for (const int stock : {SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_VAR_FONT}) {
        const HGDIOBJ previous = SelectObject(dc.Get(), GetStockObject(stock));
        TextOut(dc.Get(), 0, 0, "Terminer", 8);
        SelectObject(dc.Get(), previous);
    }
    EXPECT_FALSE(plat::IsEmpty(dc.InkBounds()));
    EXPECT_FALSE(plat::FontConfigurationLoaded()) << "no face the program draws in needs it";

    EXPECT_FALSE(FontConfigMapped());

    const plat::FaceFile again = plat::MatchFace("Police inconnue", true, false);
    EXPECT_TRUE(plat::FontConfigurationLoaded());
    EXPECT_TRUE(FontConfigMapped());
    EXPECT_EQ(again.path, before.path);
    EXPECT_EQ(again.fit, before.fit);
    EXPECT_TRUE(DrawsInk(text_test::LogFont("Police inconnue", -13, FW_BOLD)));
}

// The check at start runs in a child process and hands back its answer and
// the files it found: the program draws in those faces without ever reading
// fontconfig's configuration. In a process of its own, where no face is
// settled yet; each failed expectation is named on standard error.
TEST(SettledFaces, TheChildsFilesAreTheProgramsOwnAndNoConfigurationIsRead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ok = true;
            const auto expect = [&ok](bool holds, const std::string& what) {
                if (!holds)
                    std::fprintf(stderr, "not so: %s\n", what.c_str());
                ok = ok && holds;
            };
            // As the program does: the check first, then the session. A death
            // test's process has no listener to make one.
            plat::BackgroundFontCheck background;
            plat::MemoryDisplay display;
            const plat::DisplaySession session{display};
            expect(background.Result().Usable() && background.Result().warnings.empty(), "a silent check");
            expect(!plat::FontConfigurationLoaded() && !FontConfigMapped(), "no configuration read");
            for (const std::string& face : plat::ResourceFaceNames())
                for (const bool bold : {false, true})
                    for (const bool italic : {false, true}) {
                        const std::string what = face + (bold ? " bold" : "") + (italic ? " italic" : "");
                        const plat::FaceFile file = plat::MatchFace(face, bold, italic);
                        std::string lower = face;
                        for (char& c : lower)
                            c = char(std::tolower(static_cast<unsigned char>(c)));
                        const plat::KnownFace* known = plat::FindKnownFace(lower);
                        expect(file.path.find("Liberation") != std::string::npos, what + ": a Liberation file");
                        expect(file.fit != plat::FaceFit::Substitute && !file.family.empty(), what + ": its family");
                        expect(known && file.design == &known->standIn->Style(bold, italic) &&
                                   file.widthScale == known->widthScale,
                               what + ": its design metrics and width");
                    }
            expect(DrawsInk(text_test::DialogFont(FW_BOLD)) && DrawsInk(text_test::LogFont("Times New Roman", -16)),
                   "text drawn");
            expect(!plat::FontConfigurationLoaded(), "still no configuration read");
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// What the child hands back is read whole or not at all: cut anywhere, or
// with a byte more, it is refused.
TEST(SettledFaces, ARecordCutShortOrTooLongIsRefused)
{
    ASSERT_TRUE(plat::CheckResourceFonts().Usable());
    const std::string record = plat::SettledFacesToBytes();
    ASSERT_GT(record.size(), 100u);
    EXPECT_TRUE(plat::SettledFacesFromBytes(record));
    for (std::size_t size = 0; size < record.size(); ++size)
        EXPECT_FALSE(plat::SettledFacesFromBytes(std::string_view(record).substr(0, size))) << size;
    EXPECT_FALSE(plat::SettledFacesFromBytes(record + '\0'));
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
