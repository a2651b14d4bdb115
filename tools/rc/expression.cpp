#include "tools/rc/expression.h"

namespace rc {

namespace {

std::uint32_t ReadUnary(TokenStream& tokens, const Symbols& symbols);

std::uint32_t ReadPrimary(TokenStream& tokens, const Symbols& symbols)
{
    const Token& token = tokens.Peek();
    if (token.m_kind == TokenKind::Number) {
        return tokens.Next().m_nValue;
    }
    if (token.m_kind == TokenKind::Identifier) {
        const auto found = symbols.find(token.m_strText);
        if (found == symbols.end()) {
            tokens.Fail("unknown name '" + token.m_strText + "'");
        }
        tokens.Next();
        return found->second;
    }
    if (tokens.Accept("(")) {
        const std::uint32_t nValue = ReadExpression(tokens, symbols);
        tokens.ExpectPunct(")");
        return nValue;
    }
    tokens.Fail("expected a number or a name");
}

std::uint32_t ReadUnary(TokenStream& tokens, const Symbols& symbols)
{
    if (tokens.Accept("-")) {
        return 0u - ReadUnary(tokens, symbols);
    }
    if (tokens.Accept("~")) {
        return ~ReadUnary(tokens, symbols);
    }
    return ReadPrimary(tokens, symbols);
}

std::uint32_t ReadSum(TokenStream& tokens, const Symbols& symbols)
{
    std::uint32_t nValue = ReadUnary(tokens, symbols);
    for (;;) {
        if (tokens.Accept("+")) {
            nValue += ReadUnary(tokens, symbols);
        } else if (tokens.Accept("-")) {
            nValue -= ReadUnary(tokens, symbols);
        } else {
            return nValue;
        }
    }
}

}  // namespace

bool StartsExpression(const TokenStream& tokens)
{
    const TokenKind kind = tokens.Peek().m_kind;
    return kind == TokenKind::Number || kind == TokenKind::Identifier || tokens.IsPunct("(") ||
           tokens.IsPunct("-") || tokens.IsPunct("~");
}

std::uint32_t ReadExpression(TokenStream& tokens, const Symbols& symbols, std::uint32_t initial)
{
    std::uint32_t nValue = initial;
    do {
        if (tokens.IsWord("NOT")) {
            tokens.Next();
            nValue &= ~ReadUnary(tokens, symbols);
        } else {
            nValue |= ReadSum(tokens, symbols);
        }
    } while (tokens.Accept("|"));
    return nValue;
}

}  // namespace rc
