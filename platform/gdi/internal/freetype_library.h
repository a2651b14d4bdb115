// The FreeType library instance of the session, shared by every face so that
// it outlives them all, whatever order they are destroyed in.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace plat {

class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library Get() const { return m_library; }


private:
    FT_Library m_library = nullptr;
};

}  // namespace plat
