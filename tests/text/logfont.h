// Logical fonts as the program writes them.
#pragma once

#include "platform/gdi/text.h"

#include <cstring>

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

}  // namespace text_test
