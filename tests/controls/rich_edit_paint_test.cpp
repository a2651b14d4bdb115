// The rich edit pane's painting: its background, the documents laid out in
// their fonts, word-wrapped within the client area, and the selection.
#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rtf_reader.h"
#include "resources/resource.h"
#include "tests/controls/rich_edit_fixture.h"
#include "tests/fuzz/layout_checks.h"

namespace {

// Glyphs and InkOf take every pixel of another colour for ink, so they suit only a pane with a
// white background. The tests that turn the pane grey count colours instead.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kNavy = RGB(0, 0, 128);

// Wraps the body in a document whose font 0 is Arial and font 1 Times New Roman. Sizes in the
// bodies are in half-points, so \fs20 is 10 points.
std::string Rtf(const std::string& body)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}" + body + "}";
}

class RichEditPaintTest : public RichEditTest {
public:
    // The ink of the client area in runs of inked columns: one a glyph, as
    // long as the glyphs do not touch.
    std::vector<RECT> Glyphs(HWND pane) const
    {
        const RECT client = ClientOnScreen(pane);
        std::vector<RECT> glyphs;
        bool inGlyph = false;
        for (LONG x = client.left; x < client.right; ++x) {
            // One pixel wide and as high as the client area; a column without ink comes back
            // empty, and that ends the current glyph.
            const RECT column = InkBounds({x, client.top, x + 1, client.bottom}, kWhite);
            if (column.right <= column.left) {
                inGlyph = false;
                continue;
            }
            if (!inGlyph)
                glyphs.push_back(column);
            RECT& glyph = glyphs.back();
            // Grows the box to take in this column. For a column just pushed, this changes
            // nothing.
            glyph = {glyph.left, std::min(glyph.top, column.top), x + 1, std::max(glyph.bottom, column.bottom)};
            inGlyph = true;
        }
        return glyphs;
    }
    // Streaming replaces the whole document, so one pane serves for many measurements. Show must
    // come before the pixels are read, since it is what lets the pane paint.
    RECT InkOf(HWND pane, const std::string& rtf)
    {
        Stream(pane, rtf);
        Show();
        return InkBounds(ClientOnScreen(pane), kWhite);
    }
};

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

TEST_F(RichEditPaintTest, TheBackgroundIsTheColourGivenOrTheSystemOne)
{
    const HWND pane = Pane();
    Show();
    const RECT client = ClientOnScreen(pane);
    const int pixels = int(Width(client) * Height(client));
    EXPECT_EQ(CountOf(client, GetSysColor(COLOR_WINDOW)), pixels);
    // The message answers the colour it replaces. With TRUE, as below, the system colour returns
    // and the colour passed along, RGB(1, 2, 3), is ignored.
    EXPECT_EQ(COLORREF(SendMessage(pane, EM_SETBKGNDCOLOR, FALSE, LPARAM(kGrey))), GetSysColor(COLOR_WINDOW));
    Show();
    EXPECT_EQ(CountOf(client, kGrey), pixels);
    EXPECT_EQ(COLORREF(SendMessage(pane, EM_SETBKGNDCOLOR, TRUE, LPARAM(RGB(1, 2, 3)))), kGrey);
    Show();
    EXPECT_EQ(CountOf(client, GetSysColor(COLOR_WINDOW)), pixels);
}

TEST_F(RichEditPaintTest, LongParagraphsWrapWithinTheClientArea)
{
    const HWND pane = Pane(kPaneStyle, {200, 99});
    const RECT client = ClientOnScreen(pane);
    struct Case {
        const char* name;
        std::string rtf;
        LRESULT lines;
    };
    // The run of W's has no space to break at, so it must be broken inside the word. The right
    // indent of 1500 twips is 100 pixels at 15 twips a pixel, which leaves the short sentence
    // three lines.
    for (const Case& c :
         {Case{"words", Rtf("\\f1\\fs20 Un gaz enferm\\'e9 dans un r\\'e9cipient, des particules qui se heurtent."), 3},
          Case{"a word longer than the line", Rtf("\\f0\\fs20 " + std::string(60, 'W')), 5},
          Case{"tabs", Rtf("\\f1\\fs20 a\\tab b\\tab c\\tab d\\tab e\\tab f"), 2},
          Case{"a right indent", Rtf("\\ri1500\\f1\\fs20 Un gaz enferm\\'e9 dans un r\\'e9cipient."), 3}}) {
        SCOPED_TRACE(c.name);
        const RECT ink = InkOf(pane, c.rtf);
        EXPECT_EQ(LineCount(pane), c.lines);
        // Text keeps two pixels clear of the client area on each side.
        EXPECT_GE(ink.left, client.left + 2);
        EXPECT_LE(ink.right, client.right - 2);
        EXPECT_GT(Height(ink), 16) << "more than one line of ink";
    }
    // The same sentence fits on one line in the full pane, so the three lines above come from the
    // width alone.
    const HWND wide = Pane(kPaneStyle);
    Stream(wide, Rtf("\\f1\\fs20 Un gaz enferm\\'e9 dans un r\\'e9cipient, des particules qui se heurtent."));
    EXPECT_EQ(LineCount(wide), 1);
}

TEST_F(RichEditPaintTest, RunsAreDrawnInTheirFontsSizesAndColours)
{
    const HWND pane = Pane();
    // The same word is measured each time, so a difference in the box can come only from the font,
    // size or weight.
    const RECT body = InkOf(pane, Rtf("\\f1\\fs20 Tourbelin"));
    const RECT heading = InkOf(pane, Rtf("\\f0\\fs24\\b Tourbelin"));
    EXPECT_GT(Height(heading), Height(body));
    EXPECT_GT(Width(heading), Width(body));
    // Serif against sans-serif at one size: other shapes, so other pixels.
    const RECT sans = InkOf(pane, Rtf("\\f0\\fs20 Tourbelin"));
    EXPECT_NE(Width(sans), Width(body));

    // The colour table opens with an empty entry, number 0, so \cf1 is the navy one.
    InkOf(pane, Rtf("{\\colortbl;\\red0\\green0\\blue128;}\\f0\\fs24\\b\\cf1 Tourbelin"));
    EXPECT_GT(CountOf(ClientOnScreen(pane), kNavy), 50);
    // None of these letters goes below the baseline, so the underline is the lowest ink.
    const RECT plain = InkOf(pane, Rtf("\\f1\\fs20 abc"));
    const RECT underlined = InkOf(pane, Rtf("\\f1\\fs20\\ul abc"));
    EXPECT_GT(underlined.bottom, plain.bottom);
    InkOf(pane, Rtf("\\f1\\fs20 Tourbelin"));
    // Italic and upright could fill boxes of the same size; the number of white pixels left over
    // tells their shapes apart.
    const int upright = CountOf(ClientOnScreen(pane), kWhite);
    InkOf(pane, Rtf("\\f1\\fs20\\i Tourbelin"));
    EXPECT_NE(CountOf(ClientOnScreen(pane), kWhite), upright) << "other shapes";
}

TEST_F(RichEditPaintTest, AccentedLettersOfCodePage1252AreDrawnWithTheirAccents)
{
    const HWND pane = Pane();
    struct Case {
        const char* plain;
        const char* accented;
        bool below;  // the mark is under the letter
    };
    for (const Case& c : {Case{"e", "\\'e9", false}, Case{"e", "\\'e8", false}, Case{"a", "\\'e0", false},
                          Case{"E", "\\'c9", false}, Case{"c", "\\'e7", true}, Case{"o", "\\'f4", false}}) {
        SCOPED_TRACE(c.accented);
        const RECT plain = InkOf(pane, Rtf(std::string("\\f1\\fs20 ") + c.plain));
        const RECT accented = InkOf(pane, Rtf(std::string("\\f1\\fs20 ") + c.accented));
        // The mark must reach at least two pixels beyond the plain letter, below it for the
        // cedilla and above it for the others.
        if (c.below)
            EXPECT_GT(accented.bottom, plain.bottom + 1);
        else
            EXPECT_LT(accented.top, plain.top - 1);
    }
}

TEST_F(RichEditPaintTest, TheRunsOfALineShareABaselineUnderTheTallestAscent)
{
    const HWND pane = Pane();
    // The space right after a control word only ends that word. The text is therefore "x x x" with
    // the middle letter at 24 points, and its spaces keep the three glyphs apart for Glyphs.
    InkOf(pane, Rtf("\\f1\\fs20 x \\fs48 x\\fs20  x"));
    const std::vector<RECT> glyphs = Glyphs(pane);
    ASSERT_EQ(glyphs.size(), 3U);
    // 48 against 20 half-points is 2.4 times the size.
    EXPECT_GT(Height(glyphs[1]), Height(glyphs[0]) * 2);
    for (const RECT& glyph : glyphs)
        EXPECT_EQ(glyph.bottom, glyphs[1].bottom) << "x sits on the baseline";
    EXPECT_GE(glyphs[1].top, ClientOnScreen(pane).top + 1) << "the tall run's ascent is the line's";
}

TEST_F(RichEditPaintTest, ParagraphsAreAlignedIndentedAndTabbed)
{
    const HWND pane = Pane();
    const RECT client = ClientOnScreen(pane);
    const LONG left = client.left + 2;
    const RECT centred = InkOf(pane, Rtf("\\qc\\f1\\fs20 milieu"));
    EXPECT_NEAR((centred.left + centred.right) / 2, (left + client.right - 2) / 2, 2);
    const RECT right = InkOf(pane, Rtf("\\qr\\f1\\fs20 droite"));
    EXPECT_NEAR(right.right, client.right - 2, 2);
    // 720 twips are half an inch, 48 pixels at 15 twips a pixel.
    const RECT indented = InkOf(pane, Rtf("\\li720\\f1\\fs20 retrait"));
    EXPECT_NEAR(indented.left, left + 48, 2);
    // The first line starts 360 twips, or 24 pixels, before the indent of 48, so the bullet stands
    // at 24 and the tab has the indent itself as its stop.
    InkOf(pane, Rtf("\\li720\\fi-360\\f1\\fs20 \\'95\\tab puce"));
    const std::vector<RECT> glyphs = Glyphs(pane);
    ASSERT_GE(glyphs.size(), 2U);
    EXPECT_NEAR(glyphs[0].left, left + 24, 2) << "the bullet hangs out of the indent";
    EXPECT_NEAR(glyphs[1].left, left + 48, 2) << "the tab goes to the indent";
    const RECT spaced = InkOf(pane, Rtf("\\sb240\\f1\\fs20 bas"));
    const RECT unspaced = InkOf(pane, Rtf("\\f1\\fs20 bas"));
    // 240 twips of space before are 16 pixels.
    EXPECT_EQ(spaced.top, unspaced.top + 16);
}

TEST_F(RichEditPaintTest, TheSelectionShowsHighlightedWhileThePaneHasTheFocus)
{
    const HWND pane = Pane();
    Stream(pane, Rtf("\\f1\\fs20 Un deux trois"));
    // Positions 3 to 7 are the word "deux".
    Select(pane, 3, 7);
    Show();
    const RECT client = ClientOnScreen(pane);
    EXPECT_EQ(CountOf(client, GetSysColor(COLOR_HIGHLIGHT)), 0) << "hidden without the focus";
    SetFocus(pane);
    Show();
    const RECT band =
        text_test::InkBoundsOf(client, [&](LONG x, LONG y) { return ScreenAt(x, y) == GetSysColor(COLOR_HIGHLIGHT); });
    EXPECT_GT(Width(band), 15);
    EXPECT_GE(Height(band), 13);
    // Picks the light pixels inside the band by their red value rather than by one exact colour.
    const RECT light = text_test::InkBoundsOf(band, [&](LONG x, LONG y) { return GetRValue(ScreenAt(x, y)) > 160; });
    EXPECT_GT(Width(light), Width(band) / 2) << "the selected text in the highlight's text colour";
    EXPECT_EQ(CountOf({band.left, band.top, band.right, band.bottom}, RGB(0, 0, 0)), 0);
}

TEST_F(RichEditPaintTest, WithTheFocusACaretBlinksWhereTheSelectionIsEmpty)
{
    const HWND pane = Pane();
    Stream(pane, Rtf("\\f1\\fs20 Un deux trois"));
    Select(pane, 3, 3);
    const RECT client = ClientOnScreen(pane);
    const POINT at = ScreenPointOf(pane, 3);
    // ScreenPointOf adds one pixel to x, so the column just left of its point is the exact x of
    // position 3, where the caret stands.
    const RECT column{at.x - 1, client.top, at.x, client.bottom};
    SetFocus(pane);
    Show();
    EXPECT_GE(CountOf(column, GetSysColor(COLOR_WINDOWTEXT)), 13) << "a line high";
    display.Pause(600);
    Play();
    Show();
    EXPECT_EQ(CountOf(column, GetSysColor(COLOR_WINDOWTEXT)), 0) << "off after half a second";
    SetFocus(parent);
    // Long enough for a caret that was still blinking to come back on.
    display.Pause(600);
    Play();
    Show();
    EXPECT_EQ(CountOf(column, GetSysColor(COLOR_WINDOWTEXT)), 0) << "none without the focus";
}

TEST_F(RichEditPaintTest, TheSixteenDocumentsLayOutAtThePanesWidth)
{
    const HWND pane = Pane();
    SendMessage(pane, EM_SETBKGNDCOLOR, FALSE, LPARAM(kGrey));
    const RECT client = ClientOnScreen(pane);
    // The client width less the two-pixel margin on each side, the width the text is wrapped to.
    const int width = int(Width(client)) - 4;
    plat::rich::RichFonts fonts;
    // Counts from the overview through fifteen descriptions, so the ids must follow one another: a
    // gap would make Document return nothing and the colour counts below fail.
    for (UINT id = IDR_OVERVIEW; id < IDR_DESCRIPTION_FIRST + 15; ++id) {
        SCOPED_TRACE(id);
        const std::string_view bytes = Document(id);
        const plat::rtf::Document document = plat::rtf::ReadRtf(bytes);
        // Lays the document out without a window first; an empty string means no fault was found.
        // The same bytes then go through the pane, which must read all of them.
        EXPECT_EQ(fuzz_checks::LayoutFault(plat::rich::LayOut(document, fonts, width), width), "");
        EXPECT_EQ(Stream(pane, bytes), LRESULT(bytes.size()));
        Show();
        // A paragraph takes at least one line, and more if it wraps.
        EXPECT_GE(LineCount(pane), LRESULT(document.paragraphs.size()));
        EXPECT_GT(CountOf(client, kNavy), 50) << "the heading";
        EXPECT_GT(CountOf(client, RGB(0, 0, 0)), 50) << "the body";
    }
}

TEST_F(RichEditPaintTest, TheCataloguePaneShowsItsDocumentsOnGrey)
{
    const HWND pane = Pane();
    SendMessage(pane, EM_SETBKGNDCOLOR, FALSE, LPARAM(kGrey));
    // The images are for looking at; the test checks only that they could be written.
    for (const auto& [id, name] : {std::pair{UINT(IDR_DESCRIPTION_FIRST + 7), "rich_edit_3907.png"},
                                   std::pair{UINT(IDR_OVERVIEW), "rich_edit_overview.png"}}) {
        Stream(pane, Document(id));
        Show();
        Screenshot(name);
    }
}

}  // namespace
