/*
 * Checks the next token against what a parser expects, consuming it on a match and otherwise
 * throwing a CompileError at its position.
 */
#include "tools/rc/tokens.h"

#include <string>

namespace rc {

namespace {

std::string Describe(const Token& token)
{
    switch (token.m_kind) {
    case TokenKind::End: return "the end of the file";
    case TokenKind::EndOfLine: return "the end of the line";
    case TokenKind::String: return "a string";
    default: return "'" + token.m_strText + "'";
    }
}

}  // namespace

bool TokenStream::Accept(std::string_view punct)
{
    if (!IsPunct(punct)) {
        return false;
    }
    Next();
    return true;
}

void TokenStream::ExpectPunct(std::string_view punct)
{
    // Fail never returns, so a normal return means the punctuation was consumed.
    if (!Accept(punct)) {
        Fail("expected '" + std::string(punct) + "' but found " + Describe(Peek()));
    }
}

const Token& TokenStream::ExpectString(std::string_view what)
{
    if (Peek().m_kind != TokenKind::String) {
        Fail("expected " + std::string(what) + " in quotes but found " + Describe(Peek()));
    }
    // The reference points into the stream's own tokens, so it must not outlive the stream.
    return Next();
}

void TokenStream::Fail(const std::string& message) const { throw CompileError(Peek().m_pos, message); }

}  // namespace rc
