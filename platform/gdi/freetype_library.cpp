/*
 * Starts FreeType on construction and shuts it down on destruction, holding null if starting
 * failed.
 */
#include "platform/gdi/internal/freetype_library.h"

namespace plat {

FreeTypeLibrary::FreeTypeLibrary()
{
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
    }
}

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (m_library) {
        FT_Done_FreeType(m_library);
    }
}

}  // namespace plat
