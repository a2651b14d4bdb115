/*
 * Evaluates a script's integer expressions straight from the token stream, without building a
 * tree. Each precedence level has its method: Expression calls Sum or Unary, Sum calls Unary, and
 * Unary calls Primary, which returns to Expression for parentheses. Values are unsigned 32-bit and
 * wrap. Tokens are consumed as they are used, so the stream ends up at the first one that does not
 * belong.
 */
#include "tools/rc/expression.h"

namespace rc {

namespace {

// Parentheses and unary operators nest no deeper than this, so that a
// malformed script gets an error rather than exhausting the stack.
constexpr int kMaxNesting = 256;

class ExpressionReader {
public:
    ExpressionReader(TokenStream& tokens, const Symbols& symbols) : m_tokens(tokens), m_symbols(symbols) {}

    // NOT clears bits from the value gathered so far, the other terms add theirs. With initial
    // 0x50, "NOT 0x10 | 0x1" gives 0x40, then 0x41.
    std::uint32_t Expression(std::uint32_t initial)
    {
        std::uint32_t nValue = initial;
        do {
            // Tested before Sum, where the word would be taken for a symbol name.
            if (m_tokens.IsWord("NOT")) {
                m_tokens.Next();
                nValue &= ~Unary();
            } else {
                nValue |= Sum();
            }
        } while (m_tokens.Accept("|"));
        return nValue;
    }

private:
    // One level deeper for as long as it lives.
    class Nested {
    public:
        explicit Nested(ExpressionReader& reader) : m_reader(reader)
        {
            if (++m_reader.m_nDepth > kMaxNesting) {
                m_reader.m_tokens.Fail("expression nested too deeply");
            }
        }
        // Gives the level back on leaving the scope, so the depth counts open levels and not all
        // those met so far.
        ~Nested() { --m_reader.m_nDepth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        ExpressionReader& m_reader;
    };

    std::uint32_t Primary()
    {
        const Token& token = m_tokens.Peek();
        if (token.m_kind == TokenKind::Number) {
            return m_tokens.Next().m_nValue;
        }
        if (token.m_kind == TokenKind::Identifier) {
            const auto found = m_symbols.find(token.m_strText);
            if (found == m_symbols.end()) {
                m_tokens.Fail("unknown name '" + token.m_strText + "'");
            }
            // found points into the symbol table, not the stream, so it can still be read after
            // the token is consumed.
            m_tokens.Next();
            return found->second;
        }
        if (m_tokens.Accept("(")) {
            const Nested nested(*this);
            // Starts from 0, so a NOT inside parentheses cannot clear bits gathered outside them.
            const std::uint32_t nValue = Expression(0);
            m_tokens.ExpectPunct(")");
            return nValue;
        }
        m_tokens.Fail("expected a number or a name");
    }

    std::uint32_t Unary()
    {
        if (m_tokens.Accept("-")) {
            const Nested nested(*this);
            // Unsigned negation wraps: -1 becomes 0xFFFFFFFF.
            return 0u - Unary();
        }
        if (m_tokens.Accept("~")) {
            const Nested nested(*this);
            return ~Unary();
        }
        return Primary();
    }

    // Works from left to right, so 10 - 3 - 2 is 5. Being a loop, a long sum adds no nesting.
    std::uint32_t Sum()
    {
        std::uint32_t nValue = Unary();
        for (;;) {
            if (m_tokens.Accept("+")) {
                nValue += Unary();
            } else if (m_tokens.Accept("-")) {
                nValue -= Unary();
            } else {
                return nValue;
            }
        }
    }

    TokenStream& m_tokens;
    const Symbols& m_symbols;
    int m_nDepth = 0;
};

}  // namespace

// Has to agree with the tokens that Unary and Primary can start with.
bool StartsExpression(const TokenStream& tokens)
{
    const TokenKind kind = tokens.Peek().m_kind;
    return kind == TokenKind::Number || kind == TokenKind::Identifier || tokens.IsPunct("(") ||
           tokens.IsPunct("-") || tokens.IsPunct("~");
}

std::uint32_t ReadExpression(TokenStream& tokens, const Symbols& symbols, std::uint32_t initial)
{
    return ExpressionReader(tokens, symbols).Expression(initial);
}

}  // namespace rc
