// Where a piece of a script comes from, and the error that stops a compile.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct SourcePos {
    std::string m_strFile;
    int m_nLine = 0;
};

// what() reads "file:line: error: message", the form editors jump to; an
// error about a whole file (line 0) reads "file: error: message".
class CompileError : public std::runtime_error {
public:
    CompileError(const SourcePos& pos, const std::string& message)
        : std::runtime_error(pos.m_strFile + (pos.m_nLine > 0 ? ":" + std::to_string(pos.m_nLine) : "") +
                             ": error: " + message)
    {
    }
};

}  // namespace rc
