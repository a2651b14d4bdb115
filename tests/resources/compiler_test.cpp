// The resource compiler on small scripts: what the statements compile to,
// and the errors it stops with, each pointing at its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/user/byte_reader.h"
#include "platform/user/dialog_template.h"
#include "platform/user/styles.h"
#include "tools/rc/compiler.h"

namespace {

using namespace std::string_literals;

// The top of the source tree, where scripts find the platform's headers.
const std::filesystem::path kSourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// A scratch folder holding a script's files, removed with the test.
class ScratchDir {
public:
    // The random number in the name keeps test processes running at the same time from sharing a
    // folder.
    ScratchDir()
        : m_path(std::filesystem::temp_directory_path() / ("tourbelin_rc_" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir() { std::filesystem::remove_all(m_path); }
    // A copy would name the same folder, and the first of the two destroyed would remove it under
    // the other.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The name the script is compiled under, which also starts its error messages. The text itself
    // is passed in memory, so no such file has to exist.
    std::filesystem::path Script() const { return m_path / "test.rc"; }
    // Binary mode keeps newlines and NULs as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a compile reads it.
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    // The source root is passed as an include folder, so that scripts can name headers such as
    // "platform/user/styles.h".
    rc::ResourceSet Compile(const std::string& script) const
    {
        return rc::CompileScript(script, Script(), {kSourceRoot});
    }

private:
    std::filesystem::path m_path;
};

// The reference points into the set, which must outlive it, so the tests keep each compiled set in
// a variable. A missing resource throws, which fails the test with its name and type instead of
// giving back an empty one.
const rc::Resource& Get(const rc::ResourceSet& set, const rc::ResourceName& type, const rc::ResourceName& name)
{
    for (const rc::Resource& resource : set.Resources()) {
        if (resource.m_type == type && resource.m_name == name) {
            return resource;
        }
    }
    throw std::runtime_error("no resource " + name.Describe() + " of type " + type.Describe());
}

std::string Text(const rc::Resource& resource) { return {resource.m_data.begin(), resource.m_data.end()}; }

TEST(ResourceCompiler, ReportsErrorsAtTheirFileAndLine)
{
    const struct {
        const char* m_pszWhat;
        // A std::string rather than a pointer, as some scripts contain a NUL. Their literals carry
        // the s suffix, which keeps the text after it.
        std::string m_strScript;
        std::string m_strMessage;
    } cases[] = {
        {"unknown name", "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"x\", IDC_NOPE, \"STATIC\", 0, 0, 0, 1, 1\nEND\n",
         ":3: error: unknown name 'IDC_NOPE'"},
        {"bad number", "#define IDC_X 12z\n", ":1: error: bad number '12z'"},
        {"number beyond 32 bits", "\n#define IDC_X 0x100000000\n", ":2: error: number '0x100000000' does not fit in 32 bits"},
        {"missing file", "\n\n7 BITMAP \"missing.bmp\"\n", ":3: error: cannot read the file 'missing.bmp'"},
        {"missing include", "#include \"nowhere.h\"\n", ":1: error: cannot find the included file 'nowhere.h'"},
        {"character outside code page 1252", "#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n  1, \"\xE4\xB8\xAD\"\nEND\n",
         ":4: error: character U+4E2D cannot be written in code page 1252"},
        {"malformed UTF-8", "#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n  1, \"\xC3(\"\nEND\n",
         ":4: error: text is not valid UTF-8"},
        {"coordinate beyond 16 bits", "1 DIALOGEX 0, 0, 40000, 10\nBEGIN\nEND\n",
         ":1: error: coordinate 40000 does not fit in 16 bits"},
        {"string defined twice", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", ":4: error: string 1 is defined twice"},
        {"resource defined twice", "1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n",
         ":4: error: resource 1 of type 5 is defined twice"},
        {"END missing", "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n", ":3: error: missing END"},
        {"unknown directive", "#undef X\n", ":1: error: unknown directive '#undef'"},
        {"not a BMP file", "1 BITMAP \"test.rc\"\n", ":1: error: not a BMP file"},
        // A NUL would end the caption where the template stores it, and the rest would be misread.
        {"NUL in a caption", "1 DIALOGEX 0, 0, 10, 10\nCAPTION \"a\0b\"\nBEGIN\nEND\n"s,
         ":2: error: a string cannot hold a NUL character"},
        {"NUL in a file name", "\n1 BITMAP \"test.rc\0.bmp\"\n"s, ":2: error: a string cannot hold a NUL character"},
        {"parentheses nested too deeply", "#define X " + std::string(100000, '(') + "1" + std::string(100000, ')'),
         ":1: error: expression nested too deeply"},
        {"unary operators nested too deeply", "\n#define X " + std::string(100000, '~') + "1\n",
         ":2: error: expression nested too deeply"},
        {"text after the code page", "#pragma code_page(65001) 1252\n", ":1: error: unexpected text after the code page"},
    };
    const ScratchDir dir;
    // Gives the "not a BMP file" case a file that can be read but is no picture. It also matters
    // for the NUL in a file name: a name cut at the NUL would find this file and give another
    // error.
    dir.Write("test.rc", "not a picture");
    for (const auto& error : cases) {
        try {
            dir.Compile(error.m_strScript);
            ADD_FAILURE() << error.m_pszWhat << ": compiled without an error";
        } catch (const rc::CompileError& thrown) {
            const std::string strMessage = thrown.what();
            // The whole message is compared, so a wrong path, line or wording fails the case.
            EXPECT_EQ(strMessage, dir.Script().string() + error.m_strMessage) << error.m_pszWhat;
        }
    }
}

TEST(ResourceCompiler, DialogStylesFollowTheClassicRules)
{
    const ScratchDir dir;
    // Dialog 5 has no STYLE and takes the default one. Dialog 6 gives its own and has neither a
    // caption nor a font.
    const rc::ResourceSet set = dir.Compile(
        "#include \"platform/user/styles.h\"\n"
        "5 DIALOGEX 1, 2, 30, 40\nCAPTION \"Titre\"\nFONT 9, \"Arial\"\nBEGIN\n"
        "  CONTROL \"a\", 10, \"Button\", WS_TABSTOP, 1, 2, 3, 4\n"
        "  CONTROL 42, -1, \"Static\", SS_BITMAP | NOT WS_VISIBLE, -5, 0, 1 + 2, (8 - 1) | 8, 0x200\n"
        "END\n"
        "6 DIALOGEX 0, 0, 1, 1\nSTYLE WS_CHILD\nBEGIN\nEND\n");
    // Read back with the platform's own parser, so the test also shows that the compiler writes
    // the layout the parser expects.
    const std::optional<plat::DialogTemplate> dialog =
        plat::ParseDialogTemplate(Get(set, rc::Ordinal(rc::kTypeDialog), rc::Ordinal(5)).m_data);
    ASSERT_TRUE(dialog);
    // Without STYLE: a pop-up with border and system menu; CAPTION and FONT add their bits.
    EXPECT_EQ(dialog->m_dwStyle, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(dialog->m_strTitle, "Titre");
    EXPECT_EQ(dialog->m_strFontName, "Arial");
    EXPECT_EQ(dialog->m_nPointSize, 9);
    EXPECT_EQ(dialog->m_x, 1);
    EXPECT_EQ(dialog->m_cy, 40);
    ASSERT_EQ(dialog->m_items.size(), 2u);
    // WS_CHILD and WS_VISIBLE are added to a control without being asked for. The script gives
    // WS_TABSTOP alone.
    EXPECT_EQ(dialog->m_items[0].m_dwStyle, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    EXPECT_EQ(dialog->m_items[0].m_strText, "a");
    const plat::DialogItemTemplate& picture = dialog->m_items[1];
    // A number in place of the text is kept as an ordinal, here 42, not as the string "42".
    EXPECT_EQ(picture.m_nTextOrdinal, std::optional<WORD>(42));
    // The id -1 is stored in 32 bits, hence all ones.
    EXPECT_EQ(picture.m_nId, 0xFFFFFFFFu);
    // NOT takes away the WS_VISIBLE added by default and leaves WS_CHILD.
    EXPECT_EQ(picture.m_dwStyle, WS_CHILD | SS_BITMAP);
    EXPECT_EQ(picture.m_dwExStyle, 0x200u);
    EXPECT_EQ(picture.m_x, -5);
    // Sizes may be expressions: 1 + 2 is 3, and (8 - 1) | 8 is 7 | 8, which is 15.
    EXPECT_EQ(picture.m_cx, 3);
    EXPECT_EQ(picture.m_cy, 15);

    const std::optional<plat::DialogTemplate> plain =
        plat::ParseDialogTemplate(Get(set, rc::Ordinal(rc::kTypeDialog), rc::Ordinal(6)).m_data);
    ASSERT_TRUE(plain);
    // STYLE replaces the default style as a whole, so no pop-up, border or system menu bit is
    // left, and without FONT there is no DS_SETFONT either.
    EXPECT_EQ(plain->m_dwStyle, WS_CHILD);
    EXPECT_TRUE(plain->m_strFontName.empty());
}

TEST(ResourceCompiler, HeadersGiveTheirConstantsAndNothingElse)
{
    const ScratchDir dir;
    // Mixes two integer constants the compiler must take, one from a #define and one from an
    // inline constexpr, with things it must pass over without an error: a comment, a macro with
    // parameters, a double, a struct and a function.
    dir.Write("ids.h", "#pragma once\n#include <cstdint>\n"
                       "// inline constexpr int COMMENTED = 1;\n"
                       "#define IDB_FIRST 0x10\n"
                       "#define SQUARE(x) ((x) * (x))\n"
                       "inline constexpr DWORD IDB_SECOND = IDB_FIRST + 1u;\n"
                       "inline constexpr double RATIO = 1.5;\n"
                       "struct Thing { int n = 3; };\n"
                       "constexpr int Twice(int n) { return 2 * n; }\n");
    // The last byte tells the two files apart, which shows which constant led to which resource.
    dir.Write("a.bmp", "BMa");
    dir.Write("b.bmp", "BMb");
    const rc::ResourceSet set = dir.Compile("#include \"ids.h\"\n#define IDB_THIRD (IDB_SECOND | 0x100)\n"
                                            "IDB_SECOND BITMAP \"a.bmp\"\nIDB_THIRD BITMAP \"b.bmp\"\n");
    // IDB_SECOND is 0x10 + 1 = 0x11, and IDB_THIRD, defined in the script from the header's
    // constant, is 0x11 | 0x100 = 0x111.
    EXPECT_EQ(Text(Get(set, rc::Ordinal(rc::kTypeBitmap), rc::Ordinal(0x11))), "BMa");
    EXPECT_EQ(Text(Get(set, rc::Ordinal(rc::kTypeBitmap), rc::Ordinal(0x111))), "BMb");
    // Neither the name in the comment nor the double may serve as a number, so using either as a
    // coordinate stops the compile.
    EXPECT_THROW(dir.Compile("#include \"ids.h\"\n1 DIALOGEX 0, 0, COMMENTED, 1\nBEGIN\nEND\n"), rc::CompileError);
    EXPECT_THROW(dir.Compile("#include \"ids.h\"\n1 DIALOGEX 0, 0, RATIO, 1\nBEGIN\nEND\n"), rc::CompileError);
}

// A character literal left open ends at its line, which still counts, and
// any number of literals in a row are read without going deeper each time.
TEST(ResourceCompiler, HeaderLiteralsLeftOpenKeepTheLinesThatFollow)
{
    const ScratchDir dir;
    // ESCAPED ends in a quote and a backslash right before the newline. If the backslash took the
    // newline with it, the definition of IDB_LAST would be swallowed.
    dir.Write("open.h", "#define LOST '\n#define IDB_AFTER 0x30\n#define ESCAPED '\\\n#define IDB_LAST 0x31\n");
    dir.Write("a.bmp", "BMa");
    const rc::ResourceSet set = dir.Compile("#include \"open.h\"\nIDB_AFTER BITMAP \"a.bmp\"\nIDB_LAST BITMAP \"a.bmp\"\n");
    EXPECT_EQ(Text(Get(set, rc::Ordinal(rc::kTypeBitmap), rc::Ordinal(0x30))), "BMa");
    EXPECT_EQ(Text(Get(set, rc::Ordinal(rc::kTypeBitmap), rc::Ordinal(0x31))), "BMa");

    dir.Write("late.h", "#define LOST '\n#define TOO_BIG 0x100000000\n");
    try {
        dir.Compile("#include \"late.h\"\n");
        ADD_FAILURE() << "compiled without an error";
    } catch (const rc::CompileError& thrown) {
        EXPECT_EQ(std::string(thrown.what()), (dir.Script().parent_path() / "late.h").string() +
                                                  ":2: error: number '0x100000000' does not fit in 32 bits");
    }

    std::string many;
    for (int n = 0; n < 300000; ++n) {
        many += "'a'";
    }
    // IDB_MANY is defined after all the literals, so the compile succeeds only if the reader gets
    // past them.
    dir.Write("many.h", many + "\n#define IDB_MANY 0x32\n");
    EXPECT_NO_THROW(dir.Compile("#include \"many.h\"\nIDB_MANY BITMAP \"a.bmp\"\n"));
}

TEST(ResourceCompiler, NamedResourcesTypesAndLanguages)
{
    const ScratchDir dir;
    // The length is given because the text ends in a NUL, which a plain pointer would drop: seven
    // characters and the NUL make 8.
    dir.Write("doc.rtf", std::string("{\\rtf1}\0", 8));
    // RTF and Rtf must come out as one type, and names are stored in capitals, quoted or not. Each
    // LANGUAGE holds for the resources after it until the next one.
    const rc::ResourceSet set = dir.Compile("#include \"platform/user/resources.h\"\n"
                                            "LANGUAGE LANG_FRENCH, SUBLANG_FRENCH\n"
                                            "12 RTF \"doc.rtf\"\nDocument Rtf \"doc.rtf\"\n"
                                            "LANGUAGE 9, 1\n\"Other\" 300 \"doc.rtf\"\n");
    const rc::Resource& numbered = Get(set, {"RTF", 0}, rc::Ordinal(12));
    // The sublanguage sits above the ten bits of the language: 1 * 1024 + 12 = 1036 for French,
    // and 1 * 1024 + 9 = 0x0409 for the last resource.
    EXPECT_EQ(numbered.m_nLanguage, 1036);
    EXPECT_EQ(Text(numbered), std::string("{\\rtf1}\0", 8));  // verbatim, NUL included
    EXPECT_EQ(Get(set, {"RTF", 0}, {"DOCUMENT", 0}).m_nLanguage, 1036);
    EXPECT_EQ(Get(set, rc::Ordinal(300), {"OTHER", 0}).m_nLanguage, 0x0409);
}

TEST(ResourceCompiler, StringsGoInBlocksOfSixteenInCodePage1252)
{
    const ScratchDir dir;
    // String n belongs to block n / 16 + 1, so 33 and 47 share block 3, which runs from 32 to 47,
    // and 48 opens block 4.
    const rc::ResourceSet set = dir.Compile("#pragma code_page(65001)\nSTRINGTABLE\nBEGIN\n"
                                            "  33, \"\xC3\x89t\xC3\xA9 \xE2\x82\xAC\"\n"
                                            "  47 \"dit \"\"oui\"\"\\n\"\n"
                                            "  48 \"x\"\nEND\n");
    // A block is sixteen entries in order, each a length word followed by that many bytes. An
    // unused number still takes a length of 0, so the entries must be read one after another.
    plat::ByteReader block(Get(set, rc::Ordinal(rc::kTypeString), rc::Ordinal(3)).m_data);
    EXPECT_EQ(block.Word(), 0);  // 32 is empty
    // The length counts bytes after conversion: the five characters take nine bytes in the UTF-8
    // script and five in code page 1252, where the euro sign is 0x80.
    const std::span<const BYTE> first = block.Bytes(block.Word());
    EXPECT_EQ(std::string(first.begin(), first.end()), "\xC9t\xE9 \x80");
    for (int n = 34; n < 47; ++n) {
        EXPECT_EQ(block.Word(), 0);
    }
    const std::span<const BYTE> last = block.Bytes(block.Word());
    // A doubled quote in the script stands for one quote, and the escape \n becomes a newline.
    EXPECT_EQ(std::string(last.begin(), last.end()), "dit \"oui\"\n");
    EXPECT_TRUE(block.Ok());
    EXPECT_EQ(block.Remaining(), 0u);
    // Sixteen two-byte lengths and the single byte of "x" make 33.
    EXPECT_EQ(Get(set, rc::Ordinal(rc::kTypeString), rc::Ordinal(4)).m_data.size(), 16u * 2 + 1);
}

// An icon file of two images, each an info header and a few bytes.
std::string TwoImageIcon()
{
    // The six-byte header: a zero word, type 1 for icons, and the count of 2. The explicit length
    // keeps the NULs in the string.
    std::string file("\0\0\1\0\2\0", 6);
    const auto entry = [&](char size, std::uint32_t offset) {
        file += std::string{size, size, 0, 0, 0, 0, 0, 0};  // planes and bits left to the image
        // The size of the image, 0x2C = 44: a 40-byte info header and four bytes of data.
        file += std::string("\x2C\0\0\0", 4);
        for (int n = 0; n < 4; ++n) {
            file += char(offset >> (8 * n));
        }
    };
    // The first image follows the header and two 16-byte entries, 6 + 2 * 16 = 38, and the second
    // starts 44 bytes later. These offsets must change if an entry or image changes size.
    entry(16, 38);
    entry(32, 38 + 44);
    // Sets the header size at 0, the planes at 12 and the bits per pixel at 14. The bit count is
    // also the last data byte, so the two images differ.
    const auto image = [&](char bits) {
        std::string header(40, '\0');
        header[0] = 40;
        header[12] = 1;
        header[14] = bits;
        file += header + "pix" + bits;
    };
    image(4);
    image(8);
    return file;
}

TEST(ResourceCompiler, IconsBecomeImagesAndAGroupListingThem)
{
    const ScratchDir dir;
    dir.Write("two.ico", TwoImageIcon());
    dir.Write("bad.ico", "BM not an icon");
    // The same file is used twice, so icon 1 takes images 1 and 2, and icon 2 takes images 3 and
    // 4.
    const rc::ResourceSet set = dir.Compile("1 ICON \"two.ico\"\n2 ICON \"two.ico\"\n");
    // Images are numbered on from one icon to the next.
    for (std::uint16_t nImage = 1; nImage <= 4; ++nImage) {
        EXPECT_EQ(Get(set, rc::Ordinal(rc::kTypeIcon), rc::Ordinal(nImage)).m_data.size(), 44u);
    }
    // The group of the second icon: the three header words of the file, then one entry per image.
    // An entry ends in the image's two-byte number where the file has a four-byte offset, which
    // makes it 14 bytes instead of 16.
    plat::ByteReader group(Get(set, rc::Ordinal(rc::kTypeGroupIcon), rc::Ordinal(2)).m_data);
    EXPECT_EQ(group.Word(), 0);
    EXPECT_EQ(group.Word(), 1);
    EXPECT_EQ(group.Word(), 2);
    for (const auto& [nSize, nBits, nId] : {std::tuple{16, 4, 3}, std::tuple{32, 8, 4}}) {
        EXPECT_EQ(group.Byte(), nSize);
        EXPECT_EQ(group.Byte(), nSize);
        group.Bytes(2);
        EXPECT_EQ(group.Word(), 1);  // planes, read from the image
        // The file's entries hold zeros here, so 4 and 8 can only come from the images' own
        // headers.
        EXPECT_EQ(group.Word(), nBits);
        EXPECT_EQ(group.Dword(), 44u);
        EXPECT_EQ(group.Word(), nId);
    }
    EXPECT_TRUE(group.Ok());
    EXPECT_EQ(group.Remaining(), 0u);

    EXPECT_THROW(dir.Compile("1 ICON \"bad.ico\"\n"), rc::CompileError);
    std::string cut = TwoImageIcon();
    // The whole file is 38 + 2 * 44 = 126 bytes. At 60 the header and both entries are intact, but
    // just 22 bytes of the first image are left, so its entry reaches past the end.
    cut.resize(60);
    dir.Write("cut.ico", cut);
    EXPECT_THROW(dir.Compile("1 ICON \"cut.ico\"\n"), rc::CompileError);
}

}  // namespace
