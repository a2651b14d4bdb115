/*
 * Turns a run of RTF bytes into tokens, one for each call of Next: group braces, control words
 * with an optional number, control symbols and plain characters. Next moves a single read position
 * forward and hands whatever follows a backslash to ReadControl, which in turn uses ReadParam and
 * ReadHexByte. Helpers advance that same position, so the order in which they run decides what is
 * left for the next token. Malformed input raises no error: it yields fewer tokens or plain text,
 * and the End token marks the end of the input.
 */
#include "platform/controls/internal/rtf_lexer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plat::rtf {
namespace {

// Compares ASCII ranges directly, so the result does not depend on the locale and bytes above 127
// are never taken for letters.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // The -1 lies outside 0 to 15, so ReadHexByte can use it both for a wrong character and for
    // the end of the input.
    return -1;
}

Token Make(TokenKind kind, unsigned char byte = 0)
{
    Token token;
    token.kind = kind;
    token.byte = byte;
    return token;
}

std::string_view UpToNul(std::string_view bytes)
{
    // When there is no NUL, find gives npos and substr then keeps the whole view.
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

Lexer::Lexer(std::string_view bytes) : m_bytes(UpToNul(bytes)) {}

void Lexer::Skip(std::size_t count)
{
    // The position never passes the size, so the subtraction cannot wrap; a count that is too
    // large stops at the end. With 10 bytes, position 8 and count 5, it moves by 2.
    m_pos += std::min(count, m_bytes.size() - m_pos);
}

Token Lexer::Next()
{
    while (m_pos < m_bytes.size()) {
        const char c = m_bytes[m_pos++];
        switch (c) {
        case '{':
            return Make(TokenKind::GroupOpen);
        case '}':
            return Make(TokenKind::GroupClose);
        case '\\':
            if (Token token = ReadControl(); token.kind != TokenKind::End) {
                return token;
            }
            // Leaves the switch, not the loop, so reading goes on after an escape that gave no
            // token.
            break;
        case '\r':
        case '\n':
            // Line ends in the source only wrap it; \par ends paragraphs.
            break;
        default:
            return Make(TokenKind::Char, static_cast<unsigned char>(c));
        }
    }
    return {};
}

// After a backslash. End stands for "nothing to report" (a truncated \'h),
// and the caller reads on.
Token Lexer::ReadControl()
{
    if (m_pos == m_bytes.size()) {
        return {};
    }
    const char first = m_bytes[m_pos];
    if (!IsLetter(first)) {
        ++m_pos;
        if (first == '\\' || first == '{' || first == '}') {
            return Make(TokenKind::Char, static_cast<unsigned char>(first));
        }
        if (first == '\'') {
            unsigned char byte = 0;
            if (!ReadHexByte(byte)) {
                return {};
            }
            return Make(TokenKind::Char, byte);
        }
        // Includes a backslash before a line end, which reaches the reader as a symbol and not as
        // source wrapping.
        return Make(TokenKind::Symbol, static_cast<unsigned char>(first));
    }
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && IsLetter(m_bytes[m_pos])) {
        ++m_pos;
    }
    Token token = Make(TokenKind::Word);
    token.word = m_bytes.substr(start, m_pos - start);
    // The number must be taken before the delimiter: "\li-720 Text" gives the word li with -720,
    // drops one space and leaves "Text". Without digits the parameter is 0 and hasParam is false.
    token.param = ReadParam(token.hasParam);
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ') {
        ++m_pos;  // the delimiter belongs to the word
    }
    return token;
}

int Lexer::ReadParam(bool& present)
{
    // A minus counts as a sign only when a digit follows; otherwise it stays in the input and is
    // read as text.
    const bool negative = m_pos + 1 < m_bytes.size() && m_bytes[m_pos] == '-' &&
                          IsDigit(m_bytes[m_pos + 1]);
    if (negative) {
        ++m_pos;
    }
    present = m_pos < m_bytes.size() && IsDigit(m_bytes[m_pos]);
    // Saturates: every digit is read, but the value stops just past the int range.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    while (m_pos < m_bytes.size() && IsDigit(m_bytes[m_pos])) {
        // Capping after each digit keeps the product far inside 64 bits however many digits come.
        // The cap is 2147483648, so the lowest int can still be reached by negation, while the
        // positive side is clamped to 2147483647 below.
        value = std::min(value * 10 + (m_bytes[m_pos] - '0'), kLimit);
        ++m_pos;
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Two hex digits; a truncated escape gives nothing and leaves a non-hex
// character to be read as text.
bool Lexer::ReadHexByte(unsigned char& byte)
{
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const int nibble = m_pos < m_bytes.size() ? HexValue(m_bytes[m_pos]) : -1;
        if (nibble < 0) {
            return false;
        }
        // For e9 this gives 14 * 16 + 9 = 233. A first digit that was valid stays consumed even if
        // the second one fails.
        value = value * 16 + nibble;
        ++m_pos;
    }
    byte = static_cast<unsigned char>(value);
    return true;
}

}  // namespace plat::rtf
