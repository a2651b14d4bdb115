// Splits a script or header into tokens. A '#' that starts a line opens a
// directive: its name comes as a Directive token, its arguments as ordinary
// tokens, and an EndOfLine token closes it.
#pragma once

#include <cstdint>
#include <string>

#include "tools/rc/diagnostics.h"

namespace rc {

enum class TokenKind { Identifier, Number, String, Punct, Directive, EndOfLine, End };

struct Token {
    TokenKind m_kind = TokenKind::End;
    std::string m_strText;       // identifier, punctuation, directive name, or string bytes
    std::uint32_t m_nValue = 0;  // a number's value
    SourcePos m_pos;
};

class Lexer {
public:
    // A lenient lexer reads C++ headers: characters a script never uses
    // become punctuation and string texts are kept as they are.
    Lexer(std::string text, std::string file, bool lenient);

    Token Next();

    // After #pragma code_page(65001), texts are UTF-8 and become code page 1252.
    void SetUtf8(bool utf8) { m_bUtf8 = utf8; }

private:
    bool SkipBlanksAndComments();
    Token Make(TokenKind kind, std::string text) const;
    Token ReadToken();
    Token ReadNumber();
    Token ReadString();
    void SkipCharLiteral();
    [[noreturn]] void Fail(const std::string& message) const;

    std::string m_strText;
    std::string m_strFile;
    bool m_bLenient;
    bool m_bUtf8 = false;
    std::size_t m_nPos = 0;
    int m_nLine = 1;
    bool m_bAtLineStart = true;
    bool m_bInDirective = false;
};

}  // namespace rc
