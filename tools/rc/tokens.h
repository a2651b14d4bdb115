// A read position in a script's tokens, with the checks a parser needs.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tools/rc/lexer.h"

namespace rc {

class TokenStream {
public:
    // tokens must end with an End token.
    explicit TokenStream(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    const Token& Peek() const { return m_tokens[m_nPos]; }
    const Token& Next() { return m_nPos + 1 < m_tokens.size() ? m_tokens[m_nPos++] : m_tokens[m_nPos]; }
    bool AtEnd() const { return Peek().m_kind == TokenKind::End; }

    bool IsPunct(std::string_view punct) const { return Peek().m_kind == TokenKind::Punct && Peek().m_strText == punct; }
    bool IsWord(std::string_view word) const
    {
        return Peek().m_kind == TokenKind::Identifier && Peek().m_strText == word;
    }
    // Consumes the punctuation if it is next.
    bool Accept(std::string_view punct);

    void ExpectPunct(std::string_view punct);
    const Token& ExpectString(std::string_view what);
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::vector<Token> m_tokens;
    std::size_t m_nPos = 0;
};

}  // namespace rc
