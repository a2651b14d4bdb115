// Splits RTF bytes into groups, control words, control symbols and
// characters, for the reader to interpret.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat::rtf {

enum class TokenKind { End, GroupOpen, GroupClose, Word, Symbol, Char };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view word;   // Word: its letters
    int param = 0;           // Word: its number, clamped to the int range
    bool hasParam = false;
    unsigned char byte = 0;  // Symbol: the character after '\'; Char: the character
};

class Lexer {
public:
    // The bytes end at the first NUL byte, if any.
    explicit Lexer(std::string_view bytes);

    Token Next();
    // Passes over raw bytes (the data of \binN), at most to the end.
    void Skip(std::size_t count);

private:
    Token ReadControl();
    int ReadParam(bool& present);
    bool ReadHexByte(unsigned char& byte);

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

}  // namespace plat::rtf
