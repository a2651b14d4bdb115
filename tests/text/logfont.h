// Logical fonts as the program writes them.
#pragma once

#include "platform/gdi/text.h"

#include <cctype>
#include <cstring>
#include <string>

namespace text_test {

inline LOGFONT LogFont(const char* face, LONG height, LONG weight = FW_NORMAL)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return logFont;
}

// "MS Sans Serif" 8 pt at 96 dpi: -MulDiv(8, 96, 72) = -11.
inline LOGFONT DialogFont(LONG weight = FW_NORMAL) { return LogFont("MS Sans Serif", -11, weight); }

inline std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace text_test
