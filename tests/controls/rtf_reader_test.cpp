// The RTF reader: the sixteen documents the catalogue shows read as written,
// and malformed input read without harm into what a reader can make of it.
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/internal/rtf_reader.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

using plat::rtf::Alignment;
using plat::rtf::Document;
using plat::rtf::Paragraph;
using plat::rtf::ReadRtf;

namespace {

const COLORREF kNavy = RGB(0, 0, 128);

// The view points into the module's own resource data: nothing is copied and nothing has to be
// freed. A resource that isn't found gives an empty view, which reads as a document without
// paragraphs, so the callers stop at their assertion on the paragraph count.
std::string_view DocumentBytes(UINT id)
{
    HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(id), "RTF");
    if (resource == nullptr) {
        return {};
    }
    // The length comes from the resource's size, since resource data need not end in a NUL.
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

// There is one entry for each paragraph, empty ones included, so an index here is also the index
// in document.paragraphs.
std::vector<std::string> Texts(const Document& document)
{
    std::vector<std::string> texts;
    for (const Paragraph& paragraph : document.paragraphs) {
        texts.push_back(paragraph.Text());
    }
    return texts;
}

// Bold runs are joined in order and the others skipped. A result equal to the paragraph's whole
// text therefore means that all of its text is bold, and a shorter one shows which part is.
std::string BoldText(const Paragraph& paragraph)
{
    std::string text;
    for (const auto& run : paragraph.runs) {
        if (run.format.bold) {
            text += run.text;
        }
    }
    return text;
}

}  // namespace

TEST(RtfReader, EachDescriptionIsAHeadingAndTwoLabelledParagraphs)
{
    // Titles in code page 1252, in tile order.
    const std::vector<std::string> titles = {
        "Balancier", "Chute libre", "Ressort",  "Archim\xE8" "de", "Prisme",
        "Lentilles", "Circuits",    "Tourbelin", "Aimants", "Ondes",
        "Diapason",  "Satellite",   "Calorim\xE8tre", "Leviers", "\xC9" "clipses"};
    // The fifteen descriptions have consecutive resource ids, so the place in the list of titles
    // is also the offset from the first id.
    for (UINT n = 0; n < titles.size(); ++n) {
        SCOPED_TRACE(n);
        const Document document = ReadRtf(DocumentBytes(IDR_DESCRIPTION_FIRST + n));
        // This has to stop the test on a mismatch, because the three paragraphs are then taken by
        // index.
        ASSERT_EQ(document.paragraphs.size(), 3U);
        const Paragraph& heading = document.paragraphs[0];
        EXPECT_EQ(heading.Text(), titles[n]);
        EXPECT_EQ(BoldText(heading), titles[n]);
        EXPECT_EQ(heading.runs[0].format.face, "Arial");
        // Sizes are in half-points, so 24 is 12 points. The paragraph spacing below is in twips,
        // twenty to a point: 120 before is 6 points and 60 after is 3.
        EXPECT_EQ(heading.runs[0].format.halfPoints, 24);
        EXPECT_EQ(heading.runs[0].format.color, kNavy);
        EXPECT_EQ(heading.format.spaceBefore, 120);
        EXPECT_EQ(heading.format.spaceAfter, 60);

        const Paragraph& setting = document.paragraphs[1];
        const Paragraph& pupil = document.paragraphs[2];
        // The bold part must be the label alone, up to and including the colon with its no-break
        // space (\xA0). Bold running on into the description would lengthen this string.
        EXPECT_EQ(BoldText(setting), "La situation\xA0:");
        EXPECT_EQ(BoldText(pupil), "Ce que l\x92\xE9l\xE8ve peut faire\xA0:");
        for (const Paragraph* body : {&setting, &pupil}) {
            // The last run belongs to the description behind the label, so it shows that the
            // label's bold has ended and that the body is set in 10 points.
            EXPECT_EQ(body->runs.back().format.face, "Times New Roman");
            EXPECT_EQ(body->runs.back().format.halfPoints, 20);
            EXPECT_FALSE(body->runs.back().format.bold);
            EXPECT_EQ(body->runs.back().format.color, RGB(0, 0, 0));
            EXPECT_EQ(body->format.spaceBefore, 0);
            // Source line ends are no spaces of the text, nor is the word delimiter.
            EXPECT_EQ(body->Text().find_first_of("\r\n\\{}"), std::string::npos);
            EXPECT_EQ(body->Text().find("  "), std::string::npos);
        }
    }
}

TEST(RtfReader, TheOverviewHasItsHeadingsAndBulletedThemes)
{
    const Document document = ReadRtf(DocumentBytes(IDR_OVERVIEW));
    const std::vector<std::string> texts = Texts(document);
    // The fixed places used below depend on this count: 0, 2, 4 and 11 are headings, and 5 to 10
    // the themes.
    ASSERT_EQ(texts.size(), 14U);
    EXPECT_EQ(texts[0], "Simulations de physique");
    EXPECT_EQ(texts[2], "Utiliser le catalogue");
    EXPECT_EQ(texts[4], "Les th\xE8mes");
    // A hex escape takes in every hex digit that follows it, so the literal has to be split before
    // the last "e". Otherwise \xE9e would be read as one number.
    EXPECT_EQ(texts[11], "La d\xE9" "marche propos\xE9" "e");
    EXPECT_NE(texts[1].find("\x92\xE9l\xE8ve agit"), std::string::npos) << texts[1];
    EXPECT_NE(texts[3].find("\xAB\xA0Retour\xA0\xBB"), std::string::npos) << texts[3];

    // The six themes: a bullet and a tab before the bold name, hanging from a left indent.
    for (std::size_t n = 5; n < 11; ++n) {
        SCOPED_TRACE(texts[n]);
        const Paragraph& theme = document.paragraphs[n];
        EXPECT_EQ(texts[n].substr(0, 2), "\x95\t");
        EXPECT_FALSE(BoldText(theme).empty());
        // In twips, the lines of a theme start at 720, half an inch, and the first one at 720 -
        // 360 = 360, which puts the bullet to the left of the text.
        EXPECT_EQ(theme.format.leftIndent, 720);
        EXPECT_EQ(theme.format.firstIndent, -360);
        EXPECT_EQ(theme.format.spaceAfter, 40);
    }
    // Italic marks the titles, and stops with \i0.
    const auto& runs = document.paragraphs[3].runs;
    // The first italic run must be exactly the title, so neither the words around it nor the space
    // that ends the control word may be part of it.
    const auto italic =
        std::find_if(runs.begin(), runs.end(), [](const auto& run) { return run.format.italic; });
    ASSERT_NE(italic, runs.end());
    EXPECT_EQ(italic->text, "Tourbelin");
    EXPECT_FALSE(std::next(italic)->format.italic);
}

TEST(RtfReader, FormatsFollowGroupsAndResetWords)
{
    // The colour table starts with an empty entry, number 0, so \cf1 is the red one. No \f word
    // comes before "a", which still has to come out in Arial, the table's \f0.
    const Document document = ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f3 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\qc\\li100\\ri50 a{\\b\\i\\ul\\f3\\fs30\\cf1 b}c\\b d\\plain e\\par "
        "f\\pard g\\par \\qr\\sb5\\sa7\\fi-20 h}");
    ASSERT_EQ(document.paragraphs.size(), 3U);
    const Paragraph& first = document.paragraphs[0];
    EXPECT_EQ(first.format.alignment, Alignment::Center);
    EXPECT_EQ(first.format.leftIndent, 100);
    EXPECT_EQ(first.format.rightIndent, 50);
    // Each of the five letters is a run of its own because its format differs from its
    // neighbour's. "a" and "c" share a format but stay apart, as "b" lies between them.
    ASSERT_EQ(first.runs.size(), 5U);
    const auto& b = first.runs[1].format;
    EXPECT_EQ(first.runs[1].text, "b");
    EXPECT_TRUE(b.bold && b.italic && b.underline);
    EXPECT_EQ(b.face, "Courier New");
    EXPECT_EQ(b.halfPoints, 30);
    EXPECT_EQ(b.color, RGB(255, 0, 0));
    EXPECT_EQ(first.runs[2].text, "c");
    EXPECT_EQ(first.runs[2].format, first.runs[0].format);  // the group's end restores
    EXPECT_EQ(first.runs[0].format.face, "Arial");
    EXPECT_TRUE(first.runs[3].format.bold);
    EXPECT_EQ(first.runs[4].format, first.runs[0].format);  // \plain
    // \pard in the middle of a paragraph gives the whole of it the defaults.
    EXPECT_EQ(document.paragraphs[1].Text(), "fg");
    // \par doesn't reset the paragraph format, so this paragraph starts out centred and indented
    // like the first. Only the \pard after "f" brings the defaults.
    EXPECT_EQ(document.paragraphs[1].format, plat::rtf::ParagraphFormat{});
    // A last paragraph without \par is kept, with its format.
    const plat::rtf::ParagraphFormat last = document.paragraphs[2].format;
    EXPECT_EQ(document.paragraphs[2].Text(), "h");
    EXPECT_EQ(last.alignment, Alignment::Right);
    EXPECT_EQ(last.spaceBefore, 5);
    EXPECT_EQ(last.spaceAfter, 7);
    EXPECT_EQ(last.firstIndent, -20);
}

// Each input and the paragraphs' text that must come of it.
struct TextCase {
    // This becomes part of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    // A std::string rather than a C string, because one case has a NUL in the middle of its input.
    std::string input;
    std::vector<std::string> paragraphs;
};

class RtfText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsAs)
{
    // Only the text is compared here; formats are checked in the tests above.
    EXPECT_EQ(Texts(ReadRtf(GetParam().input)), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    testing::Values(
        TextCase{"Symbols", "{\\rtf1 a\\~b\\-c\\_d\\\\\\{\\}\\tab e\\line f}",
                 {"a\xA0" "bc-d\\{}\te\nf"}},
        TextCase{"NamedCharacters",
                 "{\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash}",
                 {"\x91\x92\x93\x94\x95\x96\x97"}},
        TextCase{"HexInCp1252", "{\\'e9\\'C9\\'80}", {"\xE9\xC9\x80"}},
        TextCase{"TruncatedHexAtEnd", "{a\\'4", {"a"}},
        TextCase{"TruncatedHexBeforeText", "{a\\'4zb\\'}", {"azb"}},
        TextCase{"UnicodeSkipsOneFallbackByDefault", "{\\u233?x}", {"\xE9x"}},
        TextCase{"UnicodeFallbackOfTwo", "{\\uc2\\u8364\\'80\\'80y}", {"\x80y"}},
        TextCase{"UnicodeFallbackNone", "{\\uc0\\u233 x}", {"\xE9x"}},
        TextCase{"UnicodeNegative", "{\\u-4064?}", {"?"}},
        TextCase{"UnicodeNegativeInCodePage", "{\\u-65503?}", {"!"}},
        TextCase{"UnicodeOutsideCodePage", "{\\u1046?z}", {"?z"}},
        TextCase{"SurrogatePairIsOneCharacter", "{\\u-10179?\\u-8704?}", {"?"}},
        TextCase{"FallbackEndsWithTheGroup", "{\\uc5{\\u233}ab}", {"\xE9" "ab"}},
        TextCase{"UnicodeNulIsDropped", "{a\\u0?b\\'00c}", {"abc"}},
        TextCase{"SkippedDestinations",
                 "{\\rtf1{\\stylesheet{\\s1 heading;}}{\\info{\\title T}}{\\*\\generator G;}"
                 "{\\*\\unknown{x}y}{\\header h}{\\pict\\bin2 {}}z}",
                 {"z"}},
        TextCase{"UnknownWordsIgnored", "{\\foo a\\bar12 b\\baz-3 c}", {"abc"}},
        TextCase{"NumberDelimitersAreNotText", "{\\b1 a\\b0 b\\fs-2 c}", {"abc"}},
        TextCase{"HugeNumbersClamp",
                 "{\\fs99999999999999999999 a\\li-99999999999999 b\\uc99999999999 \\u65 c{d}}",
                 {"abAd"}},
        TextCase{"NulEndsTheDocument", std::string("{a\\par b", 8) + '\0' + "c\\par}", {"a", "b"}},
        TextCase{"UnbalancedClosingBraces", "{a}}}{b}", {"ab"}},
        TextCase{"UnclosedGroups", "{{{a\\par b", {"a", "b"}},
        TextCase{"TextOutsideGroupsDropped", "x\\par {a} y", {"a"}},
        TextCase{"EmptyParagraphsKept", "{\\par\\par a}", {"", "", "a"}},
        TextCase{"BackslashNewlineIsPar", "{a\\\nb}", {"a", "b"}},
        TextCase{"ControlCharactersDropped", "{a\x01\x1F\tb}", {"a\tb"}},
        TextCase{"DeepNestingDropsDeeperContent",
                 std::string(300, '{') + "deep" + std::string(300, '}') + "{shallow}",
                 {"shallow"}},
        TextCase{"TrailingBackslash", "{a\\", {"a"}},
        TextCase{"BinBeyondTheEnd", "{a\\bin999999999999 b}", {"a"}},
        TextCase{"BinNegative", "{a\\bin-5 b}", {"ab"}},
        TextCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });
