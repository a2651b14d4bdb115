// EM_STREAMIN: how the control reads the callback, what it keeps when the
// callback fails, plain text, and replacing everything or the selection.
#include "tests/controls/rich_edit_fixture.h"

#include "platform/base/handles.h"
#include "resources/resource.h"

namespace {

// Plain text of the given length, in lines of 60 characters.
std::string Lines(std::size_t length)
{
    // The text comes in blocks of 62 characters, 60 of "x" and then "\r\n". A line end adds two
    // characters at once, so the loop can overshoot by one and the final substr trims it:
    // Lines(61) builds 62 characters and returns 61, ending in a lone "\r".
    std::string text;
    while (text.size() < length)
        text += text.size() % 62 == 60 ? "\r\n" : "x";
    return text.substr(0, length);
}

TEST_F(RichEditTest, StreamsInPiecesOfAtMostTheCapacityUntilTheCallbackDeliversNothing)
{
    const HWND pane = Pane();
    // Three full pieces and a rest of 100 bytes make four calls that deliver something. The fifth
    // delivers nothing and ends the stream, hence five entries in source.given.
    const std::string text = Lines(3 * std::size_t(kRichEditStreamCapacity) + 100);
    Source source;
    source.bytes = text;
    EXPECT_EQ(Stream(pane, source, SF_TEXT), LRESULT(text.size()));
    ASSERT_EQ(source.given.size(), 5U);
    for (const LONG offered : source.offered)
        EXPECT_EQ(offered, kRichEditStreamCapacity);
    EXPECT_EQ(source.given.back(), 0);
    EXPECT_EQ(TextOf(pane), text);
}

TEST_F(RichEditTest, AFailingCallbackStopsTheStreamAndThePaneKeepsWhatCameBefore)
{
    const HWND pane = Pane();
    const std::string text = Lines(2 * std::size_t(kRichEditStreamCapacity) + 10);
    struct Case {
        const char* name;
        int failAt;
        int overclaimAt;
        DWORD error;
        std::size_t kept;
    };
    // A -1 switches that kind of failure off, so each case has a single fault. Bytes of the
    // failing call don't count: a failure at call 1 keeps just the piece from call 0, also when
    // that call claims too many bytes.
    for (const Case& c :
         {Case{"error at once", 0, -1, 7, 0},
          Case{"error on the second call", 1, -1, 7, std::size_t(kRichEditStreamCapacity)},
          Case{"more bytes claimed than offered", -1, 1, kStreamCountTooLarge, std::size_t(kRichEditStreamCapacity)}}) {
        SCOPED_TRACE(c.name);
        // The old text must be gone even when the first call fails: with kept at 0 the pane has to
        // be empty, not "avant".
        Stream(pane, "{\\rtf1 avant}");
        Source source;
        source.bytes = text;
        source.failAtCall = c.failAt;
        source.overclaimAtCall = c.overclaimAt;
        DWORD error = 0;
        EXPECT_EQ(Stream(pane, source, SF_TEXT, &error), LRESULT(c.kept));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(source.offered.size(), std::size_t((c.failAt >= 0 ? c.failAt : c.overclaimAt) + 1))
            << "no call after the failing one";
        EXPECT_EQ(TextOf(pane), text.substr(0, c.kept));
    }
}

TEST_F(RichEditTest, PlainTextBecomesOneParagraphALine)
{
    const HWND pane = Pane();
    // "\r\n", "\n" and "\r" each end a paragraph, and all three read back as "\r\n". Three breaks
    // give four lines, and the tab stays.
    Stream(pane, "Un\r\ndeux\ntrois\rquatre\t5", SF_TEXT);
    EXPECT_EQ(TextOf(pane), "Un\r\ndeux\r\ntrois\r\nquatre\t5");
    EXPECT_EQ(LineCount(pane), 4);
    Stream(pane, "{\\rtf1 Un\\par deux}", SF_TEXT);
    EXPECT_EQ(TextOf(pane), "{\\rtf1 Un\\par deux}") << "SF_TEXT reads RTF as text";
}

TEST_F(RichEditTest, StreamingEverythingAgainGoesBackToTheTopAndTheStart)
{
    const HWND pane = Pane();
    const std::string_view overview = Document(IDR_OVERVIEW);
    Stream(pane, overview);
    const std::string once = TextOf(pane);
    Select(pane, 10, 20);
    SendMessage(pane, WM_VSCROLL, SB_BOTTOM, 0);
    // If the document fitted in the pane, the first line would be 0 before the reload too, and the
    // check after it would prove nothing.
    ASSERT_GT(FirstLine(pane), 0);
    Stream(pane, overview);
    EXPECT_EQ(TextOf(pane), once) << "the second load replaces the first";
    EXPECT_EQ(FirstLine(pane), 0);
    EXPECT_EQ(Selection(pane), Range(0, 0));
}

TEST_F(RichEditTest, WithSffSelectionTheStreamReplacesTheSelection)
{
    const HWND pane = Pane();
    struct Case {
        const char* inserted;
        UINT format;
        const char* text;
        LONG caret;
    };
    // Positions 3 to 7 hold "deux". The caret ends behind the inserted text, where a paragraph end
    // counts as two characters: "2\r\ndeux bis" is 1 + 2 + 8 = 11, so 3 + 11 = 14. An empty stream
    // just deletes the selection.
    for (const Case& c : {Case{"2", SF_TEXT, "Un 2 trois\r\nquatre", 4},
                          Case{"2\r\ndeux bis", SF_TEXT, "Un 2\r\ndeux bis trois\r\nquatre", 14},
                          Case{"{\\rtf1 {\\b gras}\\par suite}", SF_RTF, "Un gras\r\nsuite trois\r\nquatre", 14},
                          Case{"", SF_TEXT, "Un  trois\r\nquatre", 3}}) {
        SCOPED_TRACE(c.inserted);
        Stream(pane, "{\\rtf1 Un deux trois\\par quatre}");
        Select(pane, 3, 7);
        Stream(pane, c.inserted, c.format | SFF_SELECTION);
        EXPECT_EQ(TextOf(pane), c.text);
        EXPECT_EQ(Selection(pane), Range(c.caret, c.caret));
    }
    Stream(pane, "{\\rtf1 Un\\par deux}");
    // In "Un\r\ndeux" the range 1 to 6 covers "n", the paragraph end and "de", which leaves "U"
    // and "ux" around the dash.
    Select(pane, 1, 6);
    Stream(pane, "-", SF_TEXT | SFF_SELECTION);
    EXPECT_EQ(TextOf(pane), "U-ux") << "across a paragraph end, the two paragraphs join";
}

TEST_F(RichEditTest, ThePaneGivesBackItsFontsAndDrawingObjects)
{
    // Both counts are taken before the pane exists, so that they can be compared for equality once
    // it is destroyed.
    const std::size_t before = plat::LiveHandleCount();
    const std::size_t fonts = plat::LiveHandleCount(plat::HandleKind::Font);
    const HWND pane = Pane();
    for (UINT id = IDR_OVERVIEW; id < IDR_DESCRIPTION_FIRST + 15; ++id) {
        Stream(pane, Document(id));
        Show();
    }
    EXPECT_LE(plat::LiveHandleCount(plat::HandleKind::Font), fonts + 8) << "only the fonts of the document shown";
    DestroyWindow(pane);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fonts);
    EXPECT_EQ(plat::LiveHandleCount(), before);
}

}  // namespace
