/*
 * Checks how a string with mnemonic marks, line breaks and tabs becomes decoded characters and
 * placed lines, without drawing anything. The first test calls DecodeText alone; the others pass
 * through LayOutText with the face held by the fixture, then read back line counts, positions and
 * widths. Expected values are computed from that face's own measurements instead of fixed pixel
 * numbers. Shown turns decoded characters back into plain text, so that a result can be compared
 * with a literal.
 */
#include <gtest/gtest.h>
#include <string>

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/text_layout.h"
#include "tests/text/logfont.h"

namespace {

using plat::LaidChar;

// The characters as text, with each underlined one in brackets.
std::string Shown(const std::vector<LaidChar>& chars)
{
    std::string shown;
    for (const LaidChar& c : chars) {
        // Characters from 0x80 up all become '?', so this form can tell only ASCII characters
        // apart.
        const char ch = c.character < 0x80 ? char(c.character) : '?';
        shown += c.underlined ? std::string{'[', ch, ']'} : std::string{ch};
    }
    return shown;
}

TEST(TextLayout, MnemonicPrefixes)
{
    struct Case {
        const char* text;
        bool prefixes;
        const char* shown;
    };
    // Marks pair up from the left: in "a&&&b" the first two give one literal '&' and the third
    // underlines the b. A last '&' with nothing after it to mark disappears, and with prefixes off
    // each '&' stays as written.
    const Case cases[] = {
        {"&Terminer", true, "[T]erminer"},
        {"Salt && pepper", true, "Salt & pepper"},
        {"a&&&b", true, "a&[b]"},
        {"&&&&", true, "&&"},
        {"fin&", true, "fin"},
        {"&Terminer", false, "&Terminer"},
        {"a&&b", false, "a&&b"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(plat::DecodeText(c.text, c.prefixes)), c.shown) << c.text;
    }
}

class LayoutWithDialogFont : public ::testing::Test {
protected:
    // Must stay ahead of lineHeight, whose initialiser reads it: members are initialised in the
    // order they are declared.
    plat::FontFace& face = *plat::AcquireFace(text_test::DialogFont());
    const int lineHeight = face.Metrics().Height();
};

TEST_F(LayoutWithDialogFont, LineBreaks)
{
    struct Case {
        const char* text;
        UINT format;
        std::size_t lines;
    };
    // "\r\n" is one break, while a lone '\r' or '\n' is a break each, so "one\rtwo\n\nfour" gives
    // one, two, an empty line and four. A break at the very end opens an empty second line, but an
    // empty text has no line at all.
    const Case cases[] = {
        {"Nombre de chocs en 5 s\nsur la surface 'S'", 0, 2},
        {"one\r\ntwo", 0, 2},
        {"one\rtwo\n\nfour", 0, 4},
        {"trailing\n", 0, 2},
        {"Nombre de chocs en 5 s\nsur la surface 'S'", DT_SINGLELINE, 1},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const plat::TextBlock block = plat::LayOutText(face, c.text, c.format, RECT{0, 0, 200, 100});
        EXPECT_EQ(block.lines.size(), c.lines) << c.text;
        // Empty lines count at full height: "trailing\n" is two line heights tall, and the empty
        // text is 0.
        EXPECT_EQ(block.Height(), int(c.lines) * lineHeight) << c.text;
    }
}

TEST_F(LayoutWithDialogFont, BreakCharactersTakeNoWidth)
{
    // With DT_SINGLELINE the break characters do not start a new line, and they must not widen the
    // one line either, so the width is that of "abcd".
    const plat::TextBlock block = plat::LayOutText(face, "ab\r\ncd", DT_SINGLELINE, RECT{});
    EXPECT_EQ(block.width, face.TextWidth("abcd"));
}

TEST_F(LayoutWithDialogFont, Alignment)
{
    // Neither corner is at 0, so a layout that forgot the rectangle's origin would fail. Centring
    // takes half of left + right - width: a text 30 wide would start at (10 + 210 - 30) / 2 = 95,
    // which leaves 85 on each side.
    const RECT rect{10, 20, 210, 80};
    const int width = face.TextWidth("Retour");
    struct Case {
        UINT format;
        int x;
        int y;
    };
    const Case cases[] = {
        {DT_SINGLELINE, 10, 20},
        {DT_SINGLELINE | DT_CENTER, (10 + 210 - width) / 2, 20},
        {DT_SINGLELINE | DT_RIGHT, 210 - width, 20},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, (10 + 210 - width) / 2, (20 + 80 - lineHeight) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 10, 80 - lineHeight},
        {DT_VCENTER, 10, 20},  // vertical placement only applies to a single line
    };
    for (const Case& c : cases) {
        const plat::TextBlock block = plat::LayOutText(face, "Retour", c.format, rect);
        // Fatal on failure, because the checks below index the first line.
        ASSERT_EQ(block.lines.size(), 1u);
        EXPECT_EQ(block.lines[0].x, c.x) << std::hex << c.format;
        EXPECT_EQ(block.lines[0].y, c.y) << std::hex << c.format;
    }
}

TEST_F(LayoutWithDialogFont, CentresEachLineOnItsOwn)
{
    const plat::TextBlock block = plat::LayOutText(face, "a\nlonger line", DT_CENTER, RECT{0, 0, 100, 50});
    ASSERT_EQ(block.lines.size(), 2u);
    // Each line is centred by its own width, not by that of the block, which is as wide as its
    // widest line, here the second.
    EXPECT_EQ(block.lines[0].x, (100 - block.lines[0].width) / 2);
    EXPECT_EQ(block.lines[1].x, (100 - block.lines[1].width) / 2);
    EXPECT_EQ(block.lines[1].y, lineHeight);
    EXPECT_EQ(block.width, block.lines[1].width);
}

TEST_F(LayoutWithDialogFont, TabsExpandToStopsOnlyWhenAsked)
{
    // Tab stops lie 8 average character widths apart. "\tx" and "ab\tx" both put the x at the
    // first stop, since "ab" ends before it, and two tabs alone reach the second. Without
    // DT_EXPANDTABS a tab adds no width, so "ab\tx" measures as "abx".
    const int stop = 8 * face.Metrics().aveCharWidth;
    struct Case {
        const char* text;
        UINT format;
        int width;
    };
    const Case cases[] = {
        {"\tx", DT_EXPANDTABS, stop + face.TextWidth("x")},
        {"ab\tx", DT_EXPANDTABS, stop + face.TextWidth("x")},
        {"\t\t", DT_EXPANDTABS, 2 * stop},
        {"ab\tx", 0, face.TextWidth("abx")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::LayOutText(face, c.text, c.format, RECT{}).width, c.width) << c.text;
    }
}

TEST_F(LayoutWithDialogFont, WordBreakWrapsAtSpaces)
{
    const char* const text = "une description du titre de la collection";
    // Room for the first two words only, so the whole text has to wrap.
    const int maxWidth = face.TextWidth("une description");
    const plat::TextBlock block = plat::LayOutText(face, text, DT_WORDBREAK, RECT{0, 0, maxWidth, 200});
    ASSERT_GT(block.lines.size(), 1u);
    std::string joined;
    for (const plat::TextLine& line : block.lines) {
        EXPECT_LE(line.width, maxWidth);
        // The space where a line wraps belongs to neither line, which is why the loop puts one
        // back between lines.
        EXPECT_NE(line.chars.front().character, U' ');
        EXPECT_NE(line.chars.back().character, U' ');
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += Shown(line.chars);
    }
    // Equal only if no word was lost, repeated or cut: a word split over two lines would come back
    // with a space inside it.
    EXPECT_EQ(joined, text);

    // A word wider than the rectangle keeps its line, whole.
    const plat::TextBlock narrow = plat::LayOutText(face, "anticonstitutionnellement oui", DT_WORDBREAK,
                                                    RECT{0, 0, 10, 200});
    // Exactly two lines: the width of 10 neither cuts the long word nor leaves an empty line
    // before it.
    ASSERT_EQ(narrow.lines.size(), 2u);
    EXPECT_EQ(Shown(narrow.lines[0].chars), "anticonstitutionnellement");
}

}  // namespace
