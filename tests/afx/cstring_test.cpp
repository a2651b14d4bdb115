// CString: construction, the clamped substring and search calls, case in
// code page 1252, formatting of any length and the writable buffer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/cstring.h"
#include "resources/resource.h"

// A null pointer and a negative repeat count both have to give an empty string, not a fault.
TEST(CString, ConstructionAndAssignment)
{
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
    EXPECT_STREQ(CString('x', 3), "xxx");
    EXPECT_TRUE(CString('x', -2).IsEmpty());
    EXPECT_STREQ(CString('y'), "y");

    CString text("200");
    CString copy(text);
    CString moved(std::move(copy));
    EXPECT_STREQ(moved, "200");
    // Giving the source a new text must not reach the string that was copied and then moved from
    // it, which still reads "200" below.
    text = "entre 20 et 200";
    EXPECT_EQ(text.GetLength(), 15);
    EXPECT_STREQ(moved, "200");
    text = 'c';
    EXPECT_STREQ(text, "c");
    text = static_cast<LPCSTR>(nullptr);
    EXPECT_TRUE(text.IsEmpty());
    moved.Empty();
    EXPECT_TRUE(moved.IsEmpty());
    EXPECT_STREQ(moved, "");
}

// Reading outside 0..length-1 yields NUL and writing there does nothing. Index 3 matters most: it
// is the place of the terminator, which SetAt must not overwrite.
TEST(CString, CharacterAccessStaysInsideTheString)
{
    CString text("abc");
    EXPECT_EQ(text.GetAt(0), 'a');
    EXPECT_EQ(text[2], 'c');
    for (int index : {-1, 3, INT_MAX})
        EXPECT_EQ(text.GetAt(index), '\0') << index;
    text.SetAt(1, 'X');
    text.SetAt(3, 'Y');
    text.SetAt(-1, 'Y');
    EXPECT_STREQ(text, "aXc");
}

TEST(CString, Concatenation)
{
    CString text("Tourbelin");
    EXPECT_STREQ(text + " V:" + "1.00", "Tourbelin V:1.00");
    EXPECT_STREQ("V:" + text, "V:Tourbelin");
    EXPECT_STREQ(text + '!', "Tourbelin!");
    EXPECT_STREQ('<' + text, "<Tourbelin");
    EXPECT_STREQ(text + CString(), "Tourbelin");
    EXPECT_STREQ(text + static_cast<LPCSTR>(nullptr), "Tourbelin");

    // Appending the string to itself, directly and through its own pointer.
    CString twice("ab");
    // The appended text lies in the buffer that has to grow, so it must survive any reallocation:
    // "ab" doubles to four characters, then to eight.
    twice += twice;
    EXPECT_STREQ(twice, "abab");
    twice += static_cast<LPCSTR>(twice);
    EXPECT_STREQ(twice, "abababab");
    twice += 'c';
    EXPECT_STREQ(twice, "ababababc");
}

TEST(CString, Comparisons)
{
    const CString count("200");
    EXPECT_TRUE(count == "200");
    EXPECT_TRUE("200" == count);
    EXPECT_TRUE(count == CString("200"));
    EXPECT_TRUE(count != "20");
    EXPECT_TRUE(count != CString("2000"));
    EXPECT_TRUE(CString("20") < count);
    // The order is that of text, not of numbers: '2' sorts before '3', so "200" is less than "3".
    EXPECT_TRUE(count < "3");
    EXPECT_FALSE(count < count);
    EXPECT_TRUE(CString() == "");
    EXPECT_TRUE(CString() == static_cast<LPCSTR>(nullptr));

    // The expected values are signs. "Z" against "a" shows why both columns exist: 0x5A is below
    // 0x61, but with case ignored z comes after a.
    const struct {
        const char* left;
        const char* right;
        int compare;
        int noCase;
    } cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "abd", -1, -1},
        {"abc", "ab", 1, 1},
        {"", "a", -1, -1},
        {"ABC", "abc", -1, 0},
        {"Z", "a", -1, 1},
        // Bytes above 0x7F order after ASCII, and accented capitals match.
        {"\xE9t\xE9", "ete", 1, 1},
        {"\xC9" "CLIPSES", "\xE9" "clipses", -1, 0},
        {"\x8C" "uvre", "\x9C" "UVRE", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        const CString left(c.left);
        // Only the sign of the result is compared, so an implementation may return any positive or
        // negative number.
        EXPECT_EQ((left.Compare(c.right) > 0) - (left.Compare(c.right) < 0), c.compare);
        EXPECT_EQ((left.CompareNoCase(c.right) > 0) - (left.CompareNoCase(c.right) < 0), c.noCase);
        EXPECT_EQ(left < c.right, c.compare < 0);
        EXPECT_EQ(left == c.right, c.compare == 0);
    }
}

// A negative start becomes 0 while the count stays whole, so Mid(-2, 3) gives "Vit" and not "V".
// The INT_MAX rows catch an end computed as first + count, which would overflow int.
TEST(CString, SubstringsAreClampedToTheString)
{
    const CString text("Vitesse");
    const struct {
        int first;
        int count;
        const char* mid;
    } cases[] = {
        {0, 3, "Vit"}, {3, 4, "esse"}, {3, 100, "esse"}, {7, 1, ""},
        {8, 1, ""},    {-2, 3, "Vit"}, {2, -1, ""},      {2, 0, ""},
        {INT_MAX, INT_MAX, ""}, {1, INT_MAX, "itesse"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(text.Mid(c.first, c.count), c.mid) << c.first << "," << c.count;
    EXPECT_STREQ(text.Mid(4), "sse");
    EXPECT_STREQ(text.Mid(9), "");
    EXPECT_STREQ(text.Mid(-1), "Vitesse");
    EXPECT_STREQ(text.Left(3), "Vit");
    EXPECT_STREQ(text.Left(50), "Vitesse");
    EXPECT_STREQ(text.Left(-1), "");
    EXPECT_STREQ(text.Right(4), "esse");
    EXPECT_STREQ(text.Right(50), "Vitesse");
    EXPECT_STREQ(text.Right(-1), "");
}

// In this text of 15 characters "20" stands at 6 and again at 12, as the head of "200"; a search
// from 7 must therefore find 12. An empty text is found at the start position itself, up to and
// including 15, and a negative start counts as 0.
TEST(CString, Searching)
{
    const CString text("entre 20 et 200");
    const struct {
        const char* sought;
        int start;
        int found;
    } cases[] = {
        {"20", 0, 6},   {"20", 7, 12}, {"20", 13, -1}, {"200", 0, 12}, {"x", 0, -1},
        {"", 0, 0},     {"", 15, 15},  {"", 16, -1},   {"e", -5, 0},   {"0", INT_MAX, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sought) + " from " + std::to_string(c.start));
        EXPECT_EQ(text.Find(c.sought, c.start), c.found);
        // One-character rows also run through the overload that takes a char, which must agree
        // with the one that takes a string.
        if (std::strlen(c.sought) == 1) {
            EXPECT_EQ(text.Find(c.sought[0], c.start), c.found);
        }
    }
    // A null pointer is searched for like an empty text, hence position 0.
    EXPECT_EQ(text.Find(static_cast<LPCSTR>(nullptr)), 0);
    EXPECT_EQ(text.ReverseFind('e'), 9);
    EXPECT_EQ(text.ReverseFind('z'), -1);
    EXPECT_EQ(CString().Find('a'), -1);
    EXPECT_EQ(CString().ReverseFind('a'), -1);
}

TEST(CString, CaseTrimAndReplace)
{
    // The letters do not share one case offset: 0xE9 pairs with 0xC9, but 0x9C with 0x8C and 0xFF
    // with 0x9F. The signs 0xF7 and 0xDF must stay as they are.
    CString title("Temp\xE9rature \x9C" "uvre \xFF \xF7 \xDF 1");
    title.MakeUpper();
    EXPECT_STREQ(title, "TEMP\xC9RATURE \x8C" "UVRE \x9F \xF7 \xDF 1");
    title.MakeLower();
    EXPECT_STREQ(title, "temp\xE9rature \x9C" "uvre \xFF \xF7 \xDF 1");
    // The multiplication sign lies among the capitals, and adding 0x20 to it would give 0xF7, the
    // division sign; it has to be left out of the mapping.
    CString multiply("\xD7");
    multiply.MakeLower();
    EXPECT_STREQ(multiply, "\xD7");

    CString padded(" \t 150 abc\r\n ");
    padded.TrimLeft();
    EXPECT_STREQ(padded, "150 abc\r\n ");
    padded.TrimRight();
    EXPECT_STREQ(padded, "150 abc");
    CString blank("  \n");
    blank.TrimRight();
    EXPECT_TRUE(blank.IsEmpty());

    CString text("a-b-c");
    EXPECT_EQ(text.Replace('-', '+'), 2);
    EXPECT_STREQ(text, "a+b+c");
    // The search must go on after the inserted text: scanning it again would find a new "+" each
    // time and never end.
    EXPECT_EQ(text.Replace("+", "++"), 2);
    EXPECT_STREQ(text, "a++b++c");
    EXPECT_EQ(text.Replace("++", ""), 2);
    EXPECT_STREQ(text, "abc");
    // An empty search text matches nothing here, unlike in Find, so the string stays unchanged and
    // the count is 0.
    EXPECT_EQ(text.Replace("", "x"), 0);
    EXPECT_EQ(text.Replace("z", "x"), 0);
    // The replacement points into the string being changed and must be read as it was before:
    // "abc" put in place of b gives a + abc + c.
    EXPECT_EQ(text.Replace("b", static_cast<LPCSTR>(text)), 1);
    EXPECT_STREQ(text, "aabcc");
}

TEST(CString, FormatWritesTheWholeOutput)
{
    CString text("old");
    const struct {
        int value;
        const char* expected;
    } cases[] = {{0, "0"}, {37, "37"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        text.Format("%d", c.value);
        EXPECT_STREQ(text, c.expected);
        EXPECT_EQ(text.GetLength(), int(std::strlen(c.expected)));
    }

    // Long enough to show up a fixed-size buffer: 5000 + 1 + 2 + 1 + 5000 makes the 10004
    // characters expected below.
    const std::string longText(5000, 'p');
    text.Format("%s|%d|%s", longText.c_str(), 42, longText.c_str());
    EXPECT_EQ(text.GetLength(), 10004);
    EXPECT_EQ(std::string(text), longText + "|42|" + longText);
    text.Format("%4000d", 7);
    EXPECT_EQ(text.GetLength(), 4000);
    EXPECT_EQ(text.Right(2), " 7");

    // Formatting into itself reads the old text before it is replaced.
    text = "200";
    text.Format("%s particules", static_cast<LPCSTR>(text));
    EXPECT_STREQ(text, "200 particules");
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, BufferAccess)
{
    CString text("200");
    // The old text stays readable in the returned buffer. Ten characters are asked for and ten are
    // written; the terminator has its own place beyond them.
    char* buffer = text.GetBuffer(10);
    EXPECT_STREQ(buffer, "200");
    std::strcpy(buffer, "1500000000");
    text.ReleaseBuffer();
    EXPECT_STREQ(text, "1500000000");
    EXPECT_EQ(text.GetLength(), 10);

    // A shorter text written into the buffer ends at its NUL.
    buffer = text.GetBuffer(0);
    std::strcpy(buffer, "42");
    text.ReleaseBuffer(-1);
    EXPECT_STREQ(text, "42");
    EXPECT_EQ(text.GetLength(), 2);
    EXPECT_EQ(std::atoi(text), 42);

    // An explicit length keeps that many characters, NULs or not, and
    // never more than the buffer holds.
    buffer = text.GetBuffer(6);
    std::memcpy(buffer, "abcdef", 6);
    text.ReleaseBuffer(4);
    EXPECT_STREQ(text, "abcd");
    // The request for 2 is below the current length of 4, so the buffer holds 4 characters and the
    // 100 is cut to that.
    text.GetBuffer(2);
    text.ReleaseBuffer(100);
    EXPECT_EQ(text.GetLength(), 4);
    text.GetBuffer(-3);
    text.ReleaseBuffer(0);
    EXPECT_TRUE(text.IsEmpty());

    // The length is set at once and the terminator is already in place at index 3, which the three
    // copied bytes do not reach; ReleaseBuffer can then measure the text.
    buffer = text.GetBufferSetLength(3);
    std::memcpy(buffer, "xyz", 3);
    EXPECT_EQ(buffer[3], '\0');
    text.ReleaseBuffer();
    EXPECT_STREQ(text, "xyz");
    text.GetBufferSetLength(1);
    text.ReleaseBuffer();
    EXPECT_STREQ(text, "x");
}

// The tile captions are string resources of the program.
TEST(CString, LoadsStringResources)
{
    // The string starts with a text so that the failed load further down is seen to empty it
    // rather than leave the former contents.
    CString caption("old");
    EXPECT_TRUE(caption.LoadString(IDS_TITLE_FIRST + 3));
    EXPECT_STREQ(caption, "Archim\xE8" "de");
    EXPECT_FALSE(caption.LoadString(IDS_TITLE_FIRST - 1));
    EXPECT_TRUE(caption.IsEmpty());
    // The pointer carries a resource identifier instead of an address, and the constructor has to
    // load that string rather than read through it.
    EXPECT_STREQ(CString(MAKEINTRESOURCE(IDS_TITLE_FIRST + 14)), "\xC9" "clipses");
}
