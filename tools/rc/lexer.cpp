/*
 * Turns text into tokens on demand, one for each call of Next, so a caller can change settings
 * between tokens. Next first skips blanks and comments, then picks a reader by the character it
 * finds. The position, the line number and two flags carry over between calls: one flag lets a '#'
 * open a directive, the other says that a directive's line is still open. Strict and lenient
 * reading share the same path and differ in what they refuse. Failures leave as a CompileError
 * with the current line.
 */
#include "tools/rc/lexer.h"

#include <cctype>
#include <optional>

#include "tools/rc/codepage.h"

namespace rc {

namespace {

// The cast matters because a negative char is not a valid argument to the character functions.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

constexpr std::string_view kScriptPunctuation = ",|+-()~{};=";

}  // namespace

Lexer::Lexer(std::string text, std::string file, bool lenient)
    : m_strText(std::move(text)), m_strFile(std::move(file)), m_bLenient(lenient)
{
}

void Lexer::Fail(const std::string& message) const { throw CompileError({m_strFile, m_nLine}, message); }

Token Lexer::Make(TokenKind kind, std::string text) const
{
    Token token;
    token.m_kind = kind;
    token.m_strText = std::move(text);
    // The line is the one the lexer stands on now, so a token has to be made before the newline
    // after it is skipped.
    token.m_pos = {m_strFile, m_nLine};
    return token;
}

// Returns true when it stopped at the end of a directive's line.
bool Lexer::SkipBlanksAndComments()
{
    while (m_nPos < m_strText.size()) {
        const char c = m_strText[m_nPos];
        if (c == '\n') {
            // The newline stays unread: Next clears the flag and returns EndOfLine, and the
            // following call counts the line and marks a line start.
            if (m_bInDirective) {
                return true;
            }
            ++m_nLine;
            ++m_nPos;
            m_bAtLineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_nPos;
        } else if (m_strText.compare(m_nPos, 2, "//") == 0) {
            m_nPos = m_strText.find('\n', m_nPos);
            m_nPos = m_nPos == std::string::npos ? m_strText.size() : m_nPos;
        } else if (m_strText.compare(m_nPos, 2, "/*") == 0) {
            const std::size_t nEnd = m_strText.find("*/", m_nPos + 2);
            if (nEnd == std::string::npos) {
                Fail("comment not closed");
            }
            // Only the line count changes here, so a comment that spans lines inside a directive
            // does not end that directive.
            for (std::size_t n = m_nPos; n < nEnd; ++n) {
                m_nLine += m_strText[n] == '\n' ? 1 : 0;
            }
            m_nPos = nEnd + 2;
        } else {
            return false;
        }
    }
    // Text that ends without a newline still closes an open directive, so EndOfLine comes before
    // End.
    return m_bInDirective;
}

Token Lexer::Next()
{
    // A loop, not a call per literal: a header may hold any number in a row.
    for (;;) {
        if (SkipBlanksAndComments()) {
            m_bInDirective = false;
            return Make(TokenKind::EndOfLine, {});
        }
        if (m_nPos >= m_strText.size()) {
            return Make(TokenKind::End, {});
        }
        if (m_strText[m_nPos] != '\'' || !m_bLenient) {
            return ReadToken();
        }
        m_bAtLineStart = false;
        SkipCharLiteral();
    }
}

Token Lexer::ReadToken()
{
    const char c = m_strText[m_nPos];
    const bool bLineStart = m_bAtLineStart;
    m_bAtLineStart = false;
    // A '#' after another token on its line falls through to the punctuation below, where only the
    // lenient lexer accepts it.
    if (c == '#' && bLineStart) {
        ++m_nPos;
        while (m_nPos < m_strText.size() && (m_strText[m_nPos] == ' ' || m_strText[m_nPos] == '\t')) {
            ++m_nPos;
        }
        const std::size_t nStart = m_nPos;
        while (m_nPos < m_strText.size() && IsIdentifierChar(m_strText[m_nPos])) {
            ++m_nPos;
        }
        m_bInDirective = true;
        return Make(TokenKind::Directive, m_strText.substr(nStart, m_nPos - nStart));
    }
    if (IsIdentifierStart(c)) {
        const std::size_t nStart = m_nPos;
        while (m_nPos < m_strText.size() && IsIdentifierChar(m_strText[m_nPos])) {
            ++m_nPos;
        }
        return Make(TokenKind::Identifier, m_strText.substr(nStart, m_nPos - nStart));
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return ReadNumber();
    }
    if (c == '"') {
        return ReadString();
    }
    ++m_nPos;
    if (kScriptPunctuation.find(c) == std::string_view::npos && !m_bLenient) {
        Fail(std::string("unexpected character '") + c + "'");
    }
    return Make(TokenKind::Punct, std::string(1, c));
}

Token Lexer::ReadNumber()
{
    const std::size_t nStart = m_nPos;
    // The whole word is taken first, so 12ab is one bad number and not 12 followed by a name.
    while (m_nPos < m_strText.size() && IsIdentifierChar(m_strText[m_nPos])) {
        ++m_nPos;
    }
    const std::string strWord = m_strText.substr(nStart, m_nPos - nStart);
    const bool bHex = strWord.size() > 2 && strWord[0] == '0' && (strWord[1] == 'x' || strWord[1] == 'X');
    std::size_t nDigitsEnd = bHex ? 2 : 0;
    std::uint64_t nValue = 0;
    for (; nDigitsEnd < strWord.size(); ++nDigitsEnd) {
        const char d = strWord[nDigitsEnd];
        const bool bDigit = bHex ? std::isxdigit(static_cast<unsigned char>(d)) : std::isdigit(static_cast<unsigned char>(d));
        if (!bDigit) {
            break;
        }
        const int nDigit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::tolower(d) - 'a' + 10;
        // In 0x1F the digits give 1, then 1 * 16 + 15 = 31. Testing after each digit keeps the
        // 64-bit value from overflowing, however long the number is.
        nValue = nValue * (bHex ? 16 : 10) + std::uint64_t(nDigit);
        if (nValue > 0xFFFFFFFFu) {
            Fail("number '" + strWord + "' does not fit in 32 bits");
        }
    }
    // Integer suffixes (u, l) are allowed after the digits; anything else is not a number.
    const bool bSuffixOnly = strWord.find_first_not_of("uUlL", nDigitsEnd) == std::string::npos;
    // A bare 0x is too short to count as hex, so it stops at the x and is no number; 10UL stops
    // after 10 and passes.
    if (nDigitsEnd == (bHex ? 2u : 0u) || !bSuffixOnly) {
        if (m_bLenient) {
            return Make(TokenKind::Punct, strWord);  // a C++ literal a script never uses, such as 1.5f
        }
        Fail("bad number '" + strWord + "'");
    }
    Token token = Make(TokenKind::Number, strWord);
    token.m_nValue = std::uint32_t(nValue);
    return token;
}

Token Lexer::ReadString()
{
    std::string strBytes;
    ++m_nPos;
    for (;;) {
        if (m_nPos >= m_strText.size() || m_strText[m_nPos] == '\n') {
            Fail("string not closed on its line");
        }
        const char c = m_strText[m_nPos++];
        if (c == '\0' && !m_bLenient) {
            Fail("a string cannot hold a NUL character");  // it would end the text where it is stored
        }
        if (c == '"') {
            if (m_nPos < m_strText.size() && m_strText[m_nPos] == '"') {
                strBytes += '"';  // a doubled quote stands for one
                ++m_nPos;
                continue;
            }
            break;
        }
        // A backslash that ends the text is kept as it is; the next round then reports the open
        // string.
        if (c != '\\' || m_nPos >= m_strText.size()) {
            strBytes += c;
            continue;
        }
        const char e = m_strText[m_nPos++];
        switch (e) {
        case 'n': strBytes += '\n'; break;
        case 't': strBytes += '\t'; break;
        case 'r': strBytes += '\r'; break;
        case '\\': strBytes += '\\'; break;
        case '"': strBytes += '"'; break;
        default:
            if (!m_bLenient) {
                Fail(std::string("unknown escape '\\") + e + "' in string");
            }
            strBytes += e;
        }
    }
    // Conversion waits for the whole string, because one UTF-8 character can span several bytes.
    if (m_bUtf8 && !m_bLenient) {
        std::string strProblem;
        std::optional<std::string> converted = Utf8ToCp1252(strBytes, strProblem);
        if (!converted) {
            Fail(strProblem);
        }
        strBytes = std::move(*converted);
    }
    return Make(TokenKind::String, strBytes);
}

// Up to the closing quote; one left open ends before its line does, so that
// the line is still counted and a directive on it still ends there.
void Lexer::SkipCharLiteral()
{
    ++m_nPos;
    while (m_nPos < m_strText.size() && m_strText[m_nPos] != '\n') {
        const char c = m_strText[m_nPos++];
        if (c == '\'') {
            return;
        }
        // Skipping the character after a backslash keeps the quote in '\'' from ending the literal
        // early.
        if (c == '\\' && m_nPos < m_strText.size() && m_strText[m_nPos] != '\n') {
            ++m_nPos;
        }
    }
}

}  // namespace rc
