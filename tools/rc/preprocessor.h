// Reads a script with the files it includes: handles the directives, learns
// the names that headers and scripts define, and hands back the tokens of
// the resource statements. From a header (a .h file) only constants are
// taken: #define NAME value and inline constexpr TYPE NAME = value; lines;
// the rest is C++ the compiler has no use for.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/rc/expression.h"
#include "tools/rc/files.h"
#include "tools/rc/lexer.h"

namespace rc {

class Preprocessor {
public:
    Preprocessor(std::vector<std::filesystem::path> includeDirs, FileReader read)
        : m_includeDirs(std::move(includeDirs)), m_read(std::move(read))
    {
    }

    // The statement tokens of the script whose text is given, ending with an End token.
    std::vector<Token> ReadScript(const std::string& text, const std::filesystem::path& file);

    const Symbols& GetSymbols() const { return m_symbols; }

private:
    void ReadTokens(Lexer& lexer, const std::filesystem::path& file, bool header, std::vector<Token>& out);
    void Include(const Token& directive, std::vector<Token> arguments, const std::filesystem::path& from,
                 std::vector<Token>& out);
    void Define(std::vector<Token> arguments, const Token& directive, bool header);
    void Pragma(std::vector<Token> arguments, const Token& directive, Lexer& lexer);
    void ReadConstant(Lexer& lexer);
    void SetSymbol(const Token& name, std::uint32_t value);

    std::vector<std::filesystem::path> m_includeDirs;
    FileReader m_read;
    Symbols m_symbols;
    std::set<std::filesystem::path> m_included;  // each file is read once
};

}  // namespace rc
