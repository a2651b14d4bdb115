/*
 * Checks how a LOGFONT becomes a face: MatchFace turns a name and style into a font file, and
 * AcquireFace turns a whole LOGFONT into a shared face at its size, whose metrics and text widths
 * are then read. The exact file names and pixel counts depend on the Liberation fonts being
 * installed. Requests that have no exact answer, such as an unknown name or a huge height, are
 * held only to limits.
 */
#include <gtest/gtest.h>

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font_match.h"
#include "tests/text/logfont.h"

namespace {

using text_test::DialogFont;
using text_test::LogFont;

TEST(FaceMatch, ProgramFacesMapToTheirMetricTwins)
{
    struct Case {
        const char* name;
        bool bold;
        bool italic;
        const char* file;
    };
    const Case cases[] = {
        {"MS Sans Serif", false, false, "LiberationSans-Regular"},
        {"Arial", false, false, "LiberationSans-Regular"},
        {"ARIAL", true, false, "LiberationSans-Bold"},
        {"Arial", false, true, "LiberationSans-Italic"},
        {"Times New Roman", false, false, "LiberationSerif-Regular"},
        {"Times New Roman", true, true, "LiberationSerif-BoldItalic"},
        {"Courier New", false, false, "LiberationMono-Regular"},
        {"Liberation Mono", false, false, "LiberationMono-Regular"},  // an installed face by its own name
    };
    // The path is searched for a part of the file name, so the folder and extension are free.
    // "LiberationSans-Bold" would also be found in a BoldItalic file; the italic check tells those
    // two apart.
    for (const Case& c : cases) {
        const plat::FaceFile file = plat::MatchFace(c.name, c.bold, c.italic);
        EXPECT_NE(file.path.find(c.file), std::string::npos) << c.name << " gave " << file.path;
        EXPECT_EQ(file.bold, c.bold) << c.name;
        EXPECT_EQ(file.italic, c.italic) << c.name;
    }
}

TEST(FaceMatch, UnknownFaceFallsBackToAnInstalledSans)
{
    // The fallback is compared with what the generic name gives, not with a named file, so the
    // test holds whichever sans is installed.
    const plat::FaceFile unknown = plat::MatchFace("No Such Face 1987", false, false);
    EXPECT_FALSE(unknown.path.empty());
    EXPECT_EQ(unknown.path, plat::MatchFace("sans-serif", false, false).path);
}

// The dialog font's metrics give the dialog base units the templates are laid
// out with: 6 x 13.
TEST(FaceMetrics, DialogFontGivesBaseUnitsSixByThirteen)
{
    // The pointer returned here is a temporary; the cache still holds the face while m is read.
    const plat::FaceMetrics& m = plat::AcquireFace(DialogFont())->Metrics();
    EXPECT_EQ(m.aveCharWidth, 6);
    EXPECT_EQ(m.Height(), 13);
    EXPECT_EQ(m.ascent, 10);
    EXPECT_EQ(m.descent, 3);
    // 10 + 3 = 13 for the cell, and 13 - 2 = 11, the character height the dialog font asks for
    // with -11.
    EXPECT_EQ(m.internalLeading, 2);
}

TEST(FaceMetrics, HeightsAsRequested)
{
    struct Case {
        LONG lfHeight;
        int cell;       // ascent + descent
        int character;  // cell minus internal leading
    };
    const Case cases[] = {
        {-14, 16, 14},  // a character height: the cell adds the leading
        {-18, 21, 18},
        {13, 13, 12},   // a cell height: exactly that cell
        {16, 16, 14},
    };
    for (const Case& c : cases) {
        const plat::FaceMetrics& m = plat::AcquireFace(LogFont("Arial", c.lfHeight))->Metrics();
        EXPECT_EQ(m.Height(), c.cell) << c.lfHeight;
        EXPECT_EQ(m.Height() - m.internalLeading, c.character) << c.lfHeight;
    }
    // Zero leaves the height to the font mapper's default, so no exact size is expected.
    EXPECT_GT(plat::AcquireFace(LogFont("Arial", 0))->Metrics().Height(), 0);
}

TEST(FaceMetrics, BoldIsWiderThanRegular)
{
    const char* const text = "Temp\xE9rature du gaz";
    const int regular = plat::AcquireFace(DialogFont())->TextWidth(text);
    const int bold = plat::AcquireFace(DialogFont(FW_BOLD))->TextWidth(text);
    EXPECT_GT(regular, 0);
    EXPECT_GT(bold, regular);
}

TEST(FaceMetrics, WildHeightsStayBounded)
{
    // The lowest value has no positive counterpart in a 32-bit LONG, so a plain negation of the
    // height would overflow.
    for (const LONG height : {LONG(-2147483647 - 1), LONG(2147483647), LONG(-100000)}) {
        const plat::FaceMetrics& m = plat::AcquireFace(LogFont("Arial", height))->Metrics();
        EXPECT_GT(m.Height(), 0) << height;
        EXPECT_LE(m.Height(), 500) << height;
    }
}

TEST(FaceMetrics, SameFontSharesOneFace)
{
    // These compare pointers, not contents: the name's case must not lead to a second face.
    EXPECT_EQ(plat::AcquireFace(DialogFont()), plat::AcquireFace(LogFont("ms sans serif", -11)));
    EXPECT_NE(plat::AcquireFace(DialogFont()), plat::AcquireFace(DialogFont(FW_BOLD)));
    // Same file and size, but the dialog face is condensed.
    EXPECT_NE(plat::AcquireFace(DialogFont()), plat::AcquireFace(LogFont("Arial", -11)));
}

}  // namespace
