/*
 * Checks the conversions between code page 1252 bytes, Unicode and UTF-8. Single bytes are decoded
 * first, then whole strings are converted in each direction, including UTF-8 input that is
 * malformed or has no byte in the code page.
 */
#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, DecodesTheProgramsCharacters)
{
    struct Case {
        unsigned char byte;
        char32_t expected;
    };
    const Case cases[] = {
        {'A', U'A'},      {0x00, 0x0000},   {0x7F, 0x007F},
        {0xE9, U'é'},     {0xE0, U'à'},     {0xE7, U'ç'},     {0xFF, U'ÿ'},    {0xA0, 0x00A0},
        {0x80, U'€'},     {0x92, U'’'},     {0x9C, U'œ'},     {0x8C, U'Œ'},    {0x85, U'…'},
        {0x93, U'“'},     {0x94, U'”'},     {0x96, U'–'},     {0x97, U'—'},    {0x9F, U'Ÿ'},
        {0x81, 0x0081},   {0x8D, 0x008D},   {0x8F, 0x008F},   {0x90, 0x0090},  {0x9D, 0x009D},
    };
    for (const Case& c : cases) {
        // The cast to int makes a failure show the byte's number instead of a raw character.
        EXPECT_EQ(plat::Cp1252ToUnicode(c.byte), c.expected) << "byte 0x" << std::hex << int(c.byte);
    }
}

TEST(Cp1252, HighBlockHoldsNoLatin1Controls)
{
    // Apart from the five unassigned bytes, 0x80-0x9F are printable characters.
    int controls = 0;
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        const char32_t c = plat::Cp1252ToUnicode(static_cast<unsigned char>(byte));
        // The comparison adds one for a result still inside the C1 range: 0x81 stays U+0081 and
        // counts, while 0x80 becomes U+20AC and does not.
        controls += c >= 0x80 && c <= 0x9F;
    }
    EXPECT_EQ(controls, 5);
}

TEST(Cp1252, ToUtf8)
{
    EXPECT_EQ(plat::Cp1252ToUtf8("Temp\xE9rature"), "Temp\xC3\xA9rature");
    EXPECT_EQ(plat::Cp1252ToUtf8("\x80\x92\x9C"), "\xE2\x82\xAC\xE2\x80\x99\xC5\x93");
    EXPECT_EQ(plat::Cp1252ToUtf8(""), "");
}

}  // namespace

namespace {

TEST(Cp1252, FromUtf8)
{
    struct Case {
        const char* utf8;
        const char* expected;
    };
    // Characters without a byte become a question mark, while malformed sequences vanish. Some
    // literals are split because a following b or c is a hex digit and would be read as part of
    // the escape.
    const Case cases[] = {
        {"Temp\xC3\xA9rature", "Temp\xE9rature"},
        {"\xE2\x82\xAC\xE2\x80\x99\xC5\x93", "\x80\x92\x9C"},
        {"\xE2\x86\x92", "?"},             // an arrow has no byte
        {"\xC2\x81", "?"},                 // nor a C1 control
        {"a\xC3", "a"},                    // a cut sequence is dropped
        {"\xC0\xAF" "b", "b"},             // an overlong form is not a character
        {"\xED\xA0\x80" "c", "c"},         // nor a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::Cp1252FromUtf8(c.utf8), c.expected) << c.utf8;
    }
}

}  // namespace
