/*
 * Reads the token stream by recursive descent, one statement at a time, until it ends. A LANGUAGE
 * statement sets the language for what follows, and each resource is added to the result as soon
 * as it is read. Strings are gathered apart and turned into resources at the end. Numbers pass
 * through ReadExpression and are then narrowed by helpers that check the range. A mistake leaves
 * as an exception, so no partial result is returned.
 */
#include "tools/rc/parser.h"

#include <cctype>
#include <limits>

#include "platform/user/styles.h"
#include "tools/rc/dialog.h"
#include "tools/rc/icon_group.h"
#include "tools/rc/string_table.h"

namespace rc {

namespace {

// A dialog without STYLE gets the classic pop-up with border and system menu.
constexpr std::uint32_t kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
// CONTROL statements make visible child windows unless their style says NOT.
constexpr std::uint32_t kImpliedControlStyle = WS_CHILD | WS_VISIBLE;

std::string UpperCase(std::string text)
{
    for (char& c : text) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Good for one run: Parse moves the result out. The token stream, symbols and reader are held by
// reference and must outlive the parser.
class ScriptParser {
public:
    ScriptParser(TokenStream& tokens, const Symbols& symbols, const std::filesystem::path& baseDir,
                 const FileReader& read)
        : m_tokens(tokens), m_symbols(symbols), m_baseDir(baseDir), m_read(read)
    {
    }

    ResourceSet Parse()
    {
        while (!m_tokens.AtEnd()) {
            Statement();
        }
        // A later table may still add strings to an earlier one's, so the blocks are built once
        // all statements are read.
        m_strings.AddBlocksTo(m_resources);
        return std::move(m_resources);
    }

private:
    void Statement()
    {
        if (m_tokens.IsWord("LANGUAGE")) {
            m_tokens.Next();
            Language();
        } else if (m_tokens.IsWord("STRINGTABLE")) {
            m_tokens.Next();
            StringTableBody();
        } else {
            Resource();
        }
    }

    void Language()
    {
        const std::uint32_t nPrimary = Value();
        m_tokens.ExpectPunct(",");
        const std::uint32_t nSub = Value();
        // The id has 10 bits for the primary language and 6 for the sublanguage: primary 9 and sub
        // 1 give 1 << 10 | 9 = 1033.
        if (nPrimary >= 0x400 || nSub >= 0x40) {
            m_tokens.Fail("language out of range");
        }
        m_nLanguage = std::uint16_t(nSub << 10 | nPrimary);
    }

    void StringTableBody()
    {
        ExpectBegin();
        while (!AcceptEnd()) {
            const SourcePos pos = m_tokens.Peek().m_pos;
            const std::uint16_t nId = Word(Value(), "string id");
            // The comma between id and text may be left out.
            m_tokens.Accept(",");
            m_strings.Add(nId, m_nLanguage, m_tokens.ExpectString("the string").m_strText, pos);
        }
    }

    void Resource()
    {
        // Kept from before the name, so errors found after the file is read still point at the
        // start of the statement.
        const SourcePos pos = m_tokens.Peek().m_pos;
        const ResourceName name = Name();
        if (m_tokens.IsWord("DIALOGEX")) {
            m_tokens.Next();
            m_resources.Add({Ordinal(kTypeDialog), name, m_nLanguage, EncodeDialog(Dialog())}, pos);
        } else if (m_tokens.IsWord("DIALOG")) {
            m_tokens.Fail("only DIALOGEX templates are supported");
        } else if (m_tokens.IsWord("BITMAP")) {
            m_tokens.Next();
            const std::string bytes = FileContents();
            // A file shorter than two bytes fails the comparison too.
            if (bytes.compare(0, 2, "BM") != 0) {
                throw CompileError(pos, "not a BMP file");
            }
            m_resources.Add({Ordinal(kTypeBitmap), name, m_nLanguage, {bytes.begin(), bytes.end()}}, pos);
        } else if (m_tokens.IsWord("ICON")) {
            m_tokens.Next();
            AddIcon(m_resources, name, m_nLanguage, FileContents(), m_icons, pos);
        } else {
            // A type that is no keyword above is read like a name, so it may be a number or a
            // word.
            const ResourceName type = Name();
            const std::string bytes = FileContents();
            m_resources.Add({type, name, m_nLanguage, {bytes.begin(), bytes.end()}}, pos);
        }
    }

    // A number, or an expression of defined names, is an ordinal; another
    // word or a quoted text is a string.
    ResourceName Name()
    {
        const Token& token = m_tokens.Peek();
        // With IDI_MAIN defined as 101 the name becomes ordinal 101; undefined, it becomes the
        // string "IDI_MAIN".
        if (token.m_kind == TokenKind::String || (token.m_kind == TokenKind::Identifier && !m_symbols.count(token.m_strText))) {
            if (token.m_strText.empty()) {
                m_tokens.Fail("a resource name cannot be empty");
            }
            return {UpperCase(m_tokens.Next().m_strText), 0};
        }
        if (!StartsExpression(m_tokens)) {
            m_tokens.Fail("expected a resource name or number");
        }
        const SourcePos pos = token.m_pos;
        const std::uint32_t nValue = Value();
        // Zero is refused as a number; the string names above carry 0 as their ordinal.
        if (nValue == 0 || nValue > 0xFFFF) {
            throw CompileError(pos, "resource number " + std::to_string(nValue) + " is outside 1 to 65535");
        }
        return Ordinal(std::uint16_t(nValue));
    }

    DialogDefinition Dialog()
    {
        DialogDefinition dialog;
        Placement(dialog);
        std::uint32_t dwStyle = kDefaultDialogStyle;
        // Kept apart from dwStyle, so that a STYLE after CAPTION or FONT replaces the defaults
        // without losing the bits those two need.
        std::uint32_t dwImplied = 0;
        for (;;) {
            if (Keyword("STYLE")) {
                dwStyle = Value();
            } else if (Keyword("EXSTYLE")) {
                dialog.m_dwExStyle = Value();
            } else if (Keyword("CAPTION")) {
                dialog.m_strTitle = m_tokens.ExpectString("the caption").m_strText;
                dwImplied |= WS_CAPTION;
            } else if (Keyword("FONT")) {
                dialog.m_nPointSize = Word(Value(), "point size");
                m_tokens.ExpectPunct(",");
                dialog.m_strFontName = m_tokens.ExpectString("the font name").m_strText;
                dwImplied |= DS_SETFONT;
            } else {
                break;
            }
        }
        dialog.m_dwStyle = dwStyle | dwImplied;
        ExpectBegin();
        while (!AcceptEnd()) {
            if (!Keyword("CONTROL")) {
                m_tokens.Fail("expected CONTROL or END in the dialog");
            }
            dialog.m_controls.push_back(Control());
        }
        if (dialog.m_controls.size() > 0xFFFF) {
            m_tokens.Fail("too many controls in one dialog");
        }
        return dialog;
    }

    // CONTROL text, id, class, style, x, y, cx, cy[, exstyle]
    ControlDefinition Control()
    {
        ControlDefinition control;
        if (m_tokens.Peek().m_kind == TokenKind::String) {
            control.m_strText = m_tokens.Next().m_strText;
        } else {
            // Without a quoted text the first field is a number, stored as an ordinal and not
            // turned into text.
            control.m_nTextOrdinal = Word(Value(), "text ordinal");
        }
        m_tokens.ExpectPunct(",");
        control.m_nId = Value();
        m_tokens.ExpectPunct(",");
        control.m_strClass = m_tokens.ExpectString("the window class").m_strText;
        m_tokens.ExpectPunct(",");
        // The implied bits go in as the starting value, so NOT WS_VISIBLE can clear one; adding
        // them afterwards would undo the NOT.
        control.m_dwStyle = ReadExpression(m_tokens, m_symbols, kImpliedControlStyle);
        m_tokens.ExpectPunct(",");
        Placement(control);
        if (m_tokens.Accept(",")) {
            control.m_dwExStyle = Value();
        }
        return control;
    }

    // x, y, cx, cy
    void Placement(WindowDefinition& window)
    {
        window.m_x = Coordinate();
        m_tokens.ExpectPunct(",");
        window.m_y = Coordinate();
        m_tokens.ExpectPunct(",");
        window.m_cx = Coordinate();
        m_tokens.ExpectPunct(",");
        window.m_cy = Coordinate();
    }

    std::int16_t Coordinate()
    {
        // Expressions are unsigned, so -5 arrives as 0xFFFFFFFB; the cast makes it -5 again before
        // the range is tested.
        const auto nValue = static_cast<std::int32_t>(Value());
        if (nValue < std::numeric_limits<std::int16_t>::min() || nValue > std::numeric_limits<std::int16_t>::max()) {
            m_tokens.Fail("coordinate " + std::to_string(nValue) + " does not fit in 16 bits");
        }
        return std::int16_t(nValue);
    }

    std::uint16_t Word(std::uint32_t value, const std::string& what)
    {
        if (value > 0xFFFF) {
            m_tokens.Fail(what + " " + std::to_string(value) + " does not fit in 16 bits");
        }
        return std::uint16_t(value);
    }

    std::uint32_t Value()
    {
        // Tested first so that a missing value gets a message of its own.
        if (!StartsExpression(m_tokens)) {
            m_tokens.Fail("expected a number or a name");
        }
        return ReadExpression(m_tokens, m_symbols);
    }

    std::string FileContents()
    {
        const Token& token = m_tokens.ExpectString("a file name");
        // An absolute name replaces baseDir when the paths are joined.
        std::optional<std::string> bytes = m_read(m_baseDir / token.m_strText);
        if (!bytes) {
            throw CompileError(token.m_pos, "cannot read the file '" + token.m_strText + "'");
        }
        return std::move(*bytes);
    }

    bool Keyword(std::string_view word)
    {
        // The token is consumed only on a match, so callers can try one word after another.
        if (!m_tokens.IsWord(word)) {
            return false;
        }
        m_tokens.Next();
        return true;
    }

    void ExpectBegin()
    {
        if (!Keyword("BEGIN") && !m_tokens.Accept("{")) {
            m_tokens.Fail("expected BEGIN");
        }
    }

    bool AcceptEnd()
    {
        // Running out of tokens is reported here as a missing END, not as whatever the body would
        // expect next.
        if (m_tokens.AtEnd()) {
            m_tokens.Fail("missing END");
        }
        return Keyword("END") || m_tokens.Accept("}");
    }

    TokenStream& m_tokens;
    const Symbols& m_symbols;
    std::filesystem::path m_baseDir;
    const FileReader& m_read;
    ResourceSet m_resources;
    StringTable m_strings;
    // Shared by all ICON statements of the script, so image numbers run on from one icon to the
    // next.
    IconNumbering m_icons;
    // Language 0 holds until the first LANGUAGE statement.
    std::uint16_t m_nLanguage = 0;
};

}  // namespace

ResourceSet ParseScript(TokenStream& tokens, const Symbols& symbols, const std::filesystem::path& baseDir,
                        const FileReader& read)
{
    return ScriptParser(tokens, symbols, baseDir, read).Parse();
}

}  // namespace rc
