// What the program knows of the faces it names: the metrics in its table are
// those of the installed stand-ins, and a substitute drawn for a known face
// keeps that face's cell and average widths, so that only the glyphs differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/gdi/internal/known_faces.h"
#include "tests/text/logfont.h"

namespace {

// ReadFile sums the advances of these 52 letters to check the table's letterWidths, so adding or
// dropping a letter here breaks that comparison.
const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The design metrics of a font file, read here with FreeType on its own.
plat::DesignMetrics ReadFile(const std::string& path)
{
    // If FreeType does not start or the file does not open, this goes back with its default
    // values, and the failure shows up in ExpectSame.
    plat::DesignMetrics design;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return design;
    if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
        // Both tables belong to the face, so they are read before FT_Done_Face.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
        design.unitsPerEm = face->units_per_EM;
        design.ascent = os2->usWinAscent;
        design.descent = os2->usWinDescent;
        // Whatever the Windows cell has beyond the hhea height comes out of the gap. With a cell
        // of 1000 + 300, an Ascender of 900, a Descender of -250 and a Line_Gap of 200, that is
        // 200 - (1300 - 1150) = 50. Descender is negative below the baseline, hence the
        // subtraction. A negative result is kept as it is.
        design.lineGap = hhea->Line_Gap - ((design.ascent + design.descent) - (hhea->Ascender - hhea->Descender));
        design.averageWidth = os2->xAvgCharWidth;
        design.maxAdvance = face->max_advance_width;
        design.underlinePosition = face->underline_position;
        design.underlineThickness = face->underline_thickness;
        for (const char* c = kLetters; *c; ++c) {
            FT_Fixed advance = 0;
            // FT_LOAD_NO_SCALE gives the advance in whole font units instead of 16.16 pixels, so
            // no size has to be set first and the cast to int drops no fraction.
            FT_Get_Advance(face, FT_Get_Char_Index(face, FT_ULong(*c)), FT_LOAD_NO_SCALE, &advance);
            design.letterWidths += int(advance);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return design;
}

void ExpectSame(const plat::DesignMetrics& known, const plat::DesignMetrics& file, const std::string& what)
{
    // EXPECT rather than ASSERT, so one run reports each field that differs, along with the file
    // it came from.
    EXPECT_EQ(known.unitsPerEm, file.unitsPerEm) << what;
    EXPECT_EQ(known.ascent, file.ascent) << what;
    EXPECT_EQ(known.descent, file.descent) << what;
    EXPECT_EQ(known.lineGap, file.lineGap) << what;
    EXPECT_EQ(known.averageWidth, file.averageWidth) << what;
    EXPECT_EQ(known.maxAdvance, file.maxAdvance) << what;
    EXPECT_EQ(known.underlinePosition, file.underlinePosition) << what;
    EXPECT_EQ(known.underlineThickness, file.underlineThickness) << what;
    EXPECT_EQ(known.letterWidths, file.letterWidths) << what;
}

TEST(KnownFaces, TheTableHoldsTheMetricsOfTheInstalledStandIns)
{
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        // The table is searched by lower-case name, so the name is lowered first; MatchFace below
        // takes it as written.
        const plat::KnownFace* known = plat::FindKnownFace(text_test::Lower(name));
        ASSERT_NE(known, nullptr) << name;
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const plat::FaceFile file = plat::MatchFace(name, bold, italic);
                // Anything but an equivalent would make the comparisons below meaningless, so the
                // test stops here and names the family found.
                ASSERT_EQ(file.fit, plat::FaceFit::Equivalent) << name << " is drawn in " << file.family;
                ASSERT_EQ(file.bold, bold);
                ASSERT_EQ(file.italic, italic);
                // Addresses are compared: design has to point at the table's own entry for this
                // style. That makes the next line a check of the table itself against the file.
                EXPECT_EQ(file.design, &known->standIn->Style(bold, italic));
                ExpectSame(*file.design, ReadFile(file.path), file.path);
            }
        }
    }
}

TEST(KnownFaces, EquivalentsAreTheStandInsAndTheFacesTheyAreMadeFrom)
{
    const plat::StandIn& sans = *plat::FindKnownFace("ms sans serif")->standIn;
    EXPECT_EQ(sans.family, "Liberation Sans");
    EXPECT_EQ(sans.package, "fonts-liberation2");
    for (const char* family : {"liberation sans", "arimo", "arial"})
        EXPECT_TRUE(sans.IsEquivalent(family)) << family;
    for (const char* family : {"dejavu sans", "liberation serif", "helvetica"})
        EXPECT_FALSE(sans.IsEquivalent(family)) << family;
    EXPECT_EQ(plat::FindKnownFace("times new roman")->standIn->family, "Liberation Serif");
    // A name outside the table gives null, so a caller has to check before following standIn.
    EXPECT_EQ(plat::FindKnownFace("verdana"), nullptr);
}

// DejaVu Sans drawing "MS Sans Serif" 8 pt: the cell and the average width
// of the face asked for (6 x 13, the dialog's base units), and letters that
// take on average the room that the stand-in's take.
TEST(KnownFaces, ASubstituteKeepsTheCellAndWidthsOfTheFaceAskedFor)
{
    if (!std::filesystem::exists(kDejaVuSans))
        GTEST_SKIP() << kDejaVuSans << " is not installed (fonts-dejavu-core)";
    const plat::FaceFile standIn = plat::MatchFace("MS Sans Serif", false, false);
    ASSERT_EQ(standIn.fit, plat::FaceFit::Equivalent);
    plat::FaceFile substitute = standIn;
    substitute.path = kDejaVuSans;
    substitute.family = "DejaVu Sans";
    substitute.fit = plat::FaceFit::Substitute;

    const plat::GlyphStyle style{false, false, standIn.widthScale};
    plat::FontFace expected(standIn, plat::SizeRequest{-11}, style);
    plat::FontFace drawn(substitute, plat::SizeRequest{-11}, style);
    EXPECT_EQ(drawn.Metrics().Height(), 13);
    EXPECT_EQ(drawn.Metrics().aveCharWidth, 6);
    EXPECT_EQ(drawn.Metrics().ascent, expected.Metrics().ascent);
    EXPECT_EQ(drawn.Metrics().descent, expected.Metrics().descent);
    EXPECT_EQ(drawn.Metrics().maxCharWidth, expected.Metrics().maxCharWidth);
    const int width = drawn.TextWidth(kLetters);
    const int planned = expected.TextWidth(kLetters);
    // Advances rounded per letter cannot add up exactly, so a fortieth, 2.5 %, is allowed: 7 px
    // when 300 are planned, as the division drops the fraction.
    EXPECT_NEAR(width, planned, planned / 40) << "the letters take the room of the face asked for";

    // Unfitted, the same file is wider: the fitting is what narrows it.
    plat::FaceFile plain = substitute;
    // Without design metrics the face has nothing to be fitted to. The style, and so the width
    // scale, is the same as before, which leaves the fitting as the only difference between the
    // two widths.
    plain.design = nullptr;
    plat::FontFace unfitted(plain, plat::SizeRequest{-11}, style);
    EXPECT_GT(unfitted.TextWidth(kLetters), width) << "planned " << planned;
}

}  // namespace
