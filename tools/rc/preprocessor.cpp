/*
 * Runs the directives of a script and of the files it includes, and returns the tokens that are
 * left. One recursive reader serves both kinds of file: a script's tokens go to the output at the
 * point of the include, while a header only yields values from its defines and inline constants.
 * Symbols and the set of files already read are shared by the whole run, so a name must be defined
 * before a directive's expression uses it. Mistakes in a script's directives are errors, whereas
 * header definitions that give no value are passed over.
 */
#include "tools/rc/preprocessor.h"

#include <algorithm>
#include <optional>

#include "tools/rc/tokens.h"

namespace rc {

namespace {

constexpr std::uint32_t kCodePageUtf8 = 65001;
constexpr std::uint32_t kCodePage1252 = 1252;

bool IsHeader(const std::filesystem::path& file)
{
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".hpp";
}

// The rest of a directive's line, closed with an End token placed on it.
std::vector<Token> LineArguments(Lexer& lexer, const Token& directive)
{
    std::vector<Token> arguments;
    for (Token token = lexer.Next(); token.m_kind != TokenKind::EndOfLine; token = lexer.Next()) {
        arguments.push_back(std::move(token));
    }
    // The lexer closes each directive with EndOfLine, even at the end of the text, so the loop
    // above ends. The End token lets a TokenStream treat this line as a whole input.
    Token end;
    end.m_pos = directive.m_pos;
    arguments.push_back(end);
    return arguments;
}

// Evaluates a whole line as one value; nothing when it is not one.
std::optional<std::uint32_t> ValueOfLine(TokenStream& tokens, const Symbols& symbols, bool strict)
{
    // A header may define anything, so a line that cannot start a value is dropped before it is
    // parsed.
    if (!strict && !StartsExpression(tokens)) {
        return std::nullopt;
    }
    try {
        const std::uint32_t nValue = ReadExpression(tokens, symbols);
        if (!tokens.AtEnd()) {
            tokens.Fail("unexpected '" + tokens.Peek().m_strText + "' after the value");
        }
        return nValue;
    } catch (const CompileError&) {
        if (strict) {
            throw;
        }
        return std::nullopt;
    }
}

}  // namespace

std::vector<Token> Preprocessor::ReadScript(const std::string& text, const std::filesystem::path& file)
{
    // The script counts as read, so a file that includes it back does not start a loop.
    m_included.insert(file.lexically_normal());
    Lexer lexer(text, file.string(), false);
    std::vector<Token> tokens;
    ReadTokens(lexer, file, false, tokens);
    // ReadTokens drops the End it stops on; asking the lexer again yields another, which closes
    // the list.
    tokens.push_back(lexer.Next());
    return tokens;
}

void Preprocessor::ReadTokens(Lexer& lexer, const std::filesystem::path& file, bool header, std::vector<Token>& out)
{
    for (Token token = lexer.Next(); token.m_kind != TokenKind::End; token = lexer.Next()) {
        if (token.m_kind == TokenKind::Directive) {
            std::vector<Token> arguments = LineArguments(lexer, token);
            if (token.m_strText == "define") {
                Define(std::move(arguments), token, header);
            } else if (header) {
                continue;  // include guards, pragmas and includes of C++ headers
            } else if (token.m_strText == "include") {
                Include(token, std::move(arguments), file, out);
            } else if (token.m_strText == "pragma") {
                Pragma(std::move(arguments), token, lexer);
            } else {
                throw CompileError(token.m_pos, "unknown directive '#" + token.m_strText + "'");
            }
        } else if (header) {
            if (token.m_kind == TokenKind::Identifier && token.m_strText == "inline") {
                ReadConstant(lexer);
            }
        } else {
            out.push_back(std::move(token));
        }
    }
}

void Preprocessor::Include(const Token& directive, std::vector<Token> arguments, const std::filesystem::path& from,
                           std::vector<Token>& out)
{
    TokenStream tokens(std::move(arguments));
    const std::string strName = tokens.ExpectString("a file name").m_strText;
    if (!tokens.AtEnd()) {
        tokens.Fail("unexpected text after the file name");
    }
    // The including file's own directory is tried first, then the include directories in their
    // order; the first readable file wins.
    std::vector<std::filesystem::path> candidates{from.parent_path() / strName};
    for (const std::filesystem::path& dir : m_includeDirs) {
        candidates.push_back(dir / strName);
    }
    for (const std::filesystem::path& candidate : candidates) {
        std::optional<std::string> text = m_read(candidate);
        if (!text) {
            continue;
        }
        const std::filesystem::path file = candidate.lexically_normal();
        // The path is entered before the file is read, so files that include each other stop here.
        // Normalizing lets a/../b.h and b.h count as one file.
        if (!m_included.insert(file).second) {
            return;  // each file counts once
        }
        const bool bHeader = IsHeader(file);
        // Each included file has a lexer of its own, so a code page set in it or around it does
        // not carry across.
        Lexer lexer(std::move(*text), file.string(), bHeader);
        ReadTokens(lexer, file, bHeader, out);
        return;
    }
    throw CompileError(directive.m_pos, "cannot find the included file '" + strName + "'");
}

void Preprocessor::Define(std::vector<Token> arguments, const Token& directive, bool header)
{
    TokenStream tokens(std::move(arguments));
    if (tokens.Peek().m_kind != TokenKind::Identifier) {
        if (header) {
            return;
        }
        throw CompileError(directive.m_pos, "expected a name after #define");
    }
    const Token name = tokens.Next();
    if (tokens.AtEnd() && !header) {
        throw CompileError(directive.m_pos, "#define " + name.m_strText + " has no value");
    }
    // In a header a define without a value, such as an include guard, simply sets nothing.
    if (const std::optional<std::uint32_t> value = ValueOfLine(tokens, m_symbols, !header)) {
        SetSymbol(name, *value);
    }
}

void Preprocessor::Pragma(std::vector<Token> arguments, const Token& directive, Lexer& lexer)
{
    TokenStream tokens(std::move(arguments));
    if (!tokens.IsWord("code_page")) {
        throw CompileError(directive.m_pos, "unknown #pragma");
    }
    tokens.Next();
    tokens.ExpectPunct("(");
    const std::uint32_t nCodePage = ReadExpression(tokens, m_symbols);
    tokens.ExpectPunct(")");
    if (!tokens.AtEnd()) {
        tokens.Fail("unexpected text after the code page");
    }
    if (nCodePage != kCodePageUtf8 && nCodePage != kCodePage1252) {
        throw CompileError(directive.m_pos, "code page " + std::to_string(nCodePage) + " is not supported (65001 or 1252)");
    }
    // The lexer has read no further than this line, so the setting applies from the next string
    // on.
    lexer.SetUtf8(nCodePage == kCodePageUtf8);
}

// inline constexpr TYPE NAME = value;  (the "inline" is already read)
void Preprocessor::ReadConstant(Lexer& lexer)
{
    std::vector<Token> statement;
    for (Token token = lexer.Next(); token.m_kind != TokenKind::End; token = lexer.Next()) {
        // Stopping at a brace keeps a function's body out of the statement.
        if (token.m_kind == TokenKind::Punct && (token.m_strText == ";" || token.m_strText == "{")) {
            break;
        }
        statement.push_back(std::move(token));
    }
    const auto equals = std::find_if(statement.begin(), statement.end(), [](const Token& token) {
        return token.m_kind == TokenKind::Punct && token.m_strText == "=";
    });
    // The least that fits is constexpr, a type and a name, which puts the equals sign at index 3.
    // The token before it must be a name, so an array, with ] there, is passed over.
    if (statement.empty() || statement.front().m_strText != "constexpr" || equals == statement.end() ||
        equals - statement.begin() < 3 || (equals - 1)->m_kind != TokenKind::Identifier) {
        return;
    }
    const Token name = *(equals - 1);
    std::vector<Token> valueTokens(equals + 1, statement.end());
    Token end;
    end.m_pos = name.m_pos;
    valueTokens.push_back(end);
    TokenStream tokens(std::move(valueTokens));
    if (const std::optional<std::uint32_t> value = ValueOfLine(tokens, m_symbols, false)) {
        SetSymbol(name, *value);
    }
}

void Preprocessor::SetSymbol(const Token& name, std::uint32_t value)
{
    const auto [found, bInserted] = m_symbols.emplace(name.m_strText, value);
    // Repeating a name with the same value is allowed; emplace keeps the first entry.
    if (!bInserted && found->second != value) {
        throw CompileError(name.m_pos, "'" + name.m_strText + "' is defined again with another value");
    }
}

}  // namespace rc
