/*
 * Draws text into an in-memory canvas and checks the pixels: where ink lands, which colours it
 * takes and whether it keeps to the clip. Draw joins the two steps, with LayOutText giving the
 * lines and their positions and DrawTextLine painting each one there. The columns and rows to look
 * at come from the face's own widths and metrics, so no reference image is needed.
 */
#include <gtest/gtest.h>

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/text_draw.h"
#include "tests/text/canvas.h"
#include "tests/text/logfont.h"

namespace {

using text_test::Canvas;
using text_test::DialogFont;
using text_test::LogFont;

constexpr std::uint32_t kWhite = 0xFFFFFF;

void Draw(Canvas& canvas, plat::FontFace& face, const char* text, UINT format, const RECT& rect,
          COLORREF color = RGB(0, 0, 0))
{
    for (const plat::TextLine& line : plat::LayOutText(face, text, format, rect).lines) {
        plat::DrawTextLine(canvas.Target(), face, line, line.x, line.y, {color});
    }
}

TEST(TextRender, AccentInkLiesAboveTheLetter)
{
    plat::FontFace& face = *plat::AcquireFace(DialogFont());
    Canvas canvas(160, 20, kWhite);
    Draw(canvas, face, "Temp\xE9rature du gaz", 0, RECT{0, 0, 160, 20});

    // The plain 'e' of "Te" and the 'é' of "Temp\xE9", column by column.
    const int plainLeft = face.TextWidth("T");
    // The width of the text before a letter is the column where that letter starts, so each
    // rectangle below frames a single letter.
    const int accentLeft = face.TextWidth("Temp");
    const RECT plain = canvas.InkBounds(RECT{plainLeft, 0, plainLeft + face.TextWidth("e"), 20});
    const RECT accented = canvas.InkBounds(RECT{accentLeft, 0, accentLeft + face.TextWidth("\xE9"), 20});
    // Without ink under the plain e, the comparisons below would say nothing.
    ASSERT_LT(plain.top, plain.bottom);
    EXPECT_EQ(accented.bottom, plain.bottom);
    // Rows count downwards, so an accent shows as a smaller top: at least two rows higher, over
    // the same bottom row.
    EXPECT_LE(accented.top, plain.top - 2) << "no accent above the e";
}

TEST(TextRender, TwoLineCaptionGivesTwoRowsOfInk)
{
    plat::FontFace& face = *plat::AcquireFace(DialogFont());
    const char* const caption = "Nombre de chocs en 5 s\nsur la surface 'S'";
    Canvas twoLines(200, 40, kWhite);
    Draw(twoLines, face, caption, DT_CENTER, RECT{0, 0, 200, 40});
    EXPECT_EQ(twoLines.InkBands(), 2);

    // The same caption again: DT_SINGLELINE keeps it on one line despite the '\n', and the canvas
    // is wider to give that line room.
    Canvas oneLine(300, 40, kWhite);
    Draw(oneLine, face, caption, DT_SINGLELINE, RECT{0, 0, 300, 40});
    EXPECT_EQ(oneLine.InkBands(), 1);
}

TEST(TextRender, InkIsTheTextColourBlendedOverTheBackground)
{
    plat::FontFace& face = *plat::AcquireFace(DialogFont());
    Canvas canvas(100, 16, kWhite);
    Draw(canvas, face, "Terminer", 0, RECT{0, 0, 100, 16}, RGB(255, 0, 0));
    unsigned darkest = 255;
    int partial = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t p = canvas.At(x, y);
            // Pixels are packed with red above green above blue: 0xFF8080 gives 255, 128 and 128.
            // Red is taken without a mask, so the bits above it must be zero.
            const unsigned r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Between white and red: red stays full, green and blue fall together.
            ASSERT_EQ(r, 255u) << x << ',' << y;
            ASSERT_EQ(g, b) << x << ',' << y;
            // Green falls from 255 on bare background towards 0 at full ink, so its lowest value
            // tells how solid the strongest pixel is.
            darkest = std::min(darkest, g);
            // Adds 1 for a pixel strictly between background and full ink.
            partial += g > 0 && g < 255;
        }
    }
    EXPECT_LT(darkest, 16u) << "the stems reach the text colour";
    EXPECT_GT(partial, 5) << "edges are anti-aliased";
}

TEST(TextRender, MnemonicUnderlinesItsLetterOnly)
{
    plat::FontFace& face = *plat::AcquireFace(DialogFont());
    const plat::FaceMetrics& m = face.Metrics();
    // The text is drawn from row 0, so its baseline lies at the ascent and the underline is
    // counted from there: an ascent of 11 and an offset of 1 would give row 12.
    const int row = m.ascent + m.underlineOffset;
    const int letter = face.TextWidth("T");

    Canvas marked(100, 16, kWhite);
    Draw(marked, face, "&Terminer", 0, RECT{0, 0, 100, 16});
    for (int x = 0; x < letter; ++x) {
        // The value 0 is solid black, Draw's default colour: the underline fills the whole width
        // of the T without gaps or soft edges.
        EXPECT_EQ(marked.At(x, row), 0u) << x;
    }
    // A right edge of 0 means that no ink was found in the strip.
    EXPECT_EQ(marked.InkBounds(RECT{letter, row, 100, row + 1}).right, 0) << "underline beyond the T";

    Canvas plain(100, 16, kWhite);
    // DT_NOPREFIX draws the '&' as a character of its own, so the strip searched is as wide as
    // "&T".
    Draw(plain, face, "&Terminer", DT_NOPREFIX, RECT{0, 0, 100, 16});
    EXPECT_EQ(plain.InkBounds(RECT{0, row, face.TextWidth("&T"), row + 1}).right, 0);
}

TEST(TextRender, StaysInsideTheClip)
{
    plat::FontFace& face = *plat::AcquireFace(LogFont("Arial", -20, FW_BOLD));
    // In order: a clip inside the canvas, one that starts above and left of it, one that runs past
    // its right and bottom, and an inverted one (left 30, right 20) that must let nothing through.
    const RECT clips[] = {{10, 5, 40, 15}, {-50, -50, 20, 200}, {90, 0, 500, 500}, {30, 30, 20, 20}};
    for (const RECT& clip : clips) {
        Canvas canvas(100, 30, kWhite);
        canvas.Target().clip = clip;
        // The text starts left of and above the canvas and is clipped there too, not only at the
        // clip's own edges.
        Draw(canvas, face, "WWWWWWWW", 0, RECT{-5, -3, 200, 40});
        const RECT ink = canvas.InkBounds();
        if (clip.left >= clip.right) {
            EXPECT_EQ(ink.right, 0);
            continue;
        }
        EXPECT_LT(ink.left, ink.right) << "nothing drawn in " << clip.left << ',' << clip.top;
        // The canvas limits the ink as well as the clip: for the clip that starts at -50 the bound
        // is 0.
        EXPECT_GE(ink.left, std::max<LONG>(clip.left, 0));
        EXPECT_GE(ink.top, std::max<LONG>(clip.top, 0));
        EXPECT_LE(ink.right, clip.right);
        EXPECT_LE(ink.bottom, clip.bottom);
    }
}

TEST(TextRender, UnknownFaceStillDraws)
{
    // A face name that is not expected to exist must still yield a usable face, which the
    // dereference relies on.
    plat::FontFace& face = *plat::AcquireFace(LogFont("No Such Face 1987", -11));
    Canvas canvas(100, 16, kWhite);
    Draw(canvas, face, "Retour", 0, RECT{0, 0, 100, 16});
    EXPECT_GT(canvas.InkBounds().right, 0);
}

}  // namespace
