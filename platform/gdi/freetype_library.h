// The FreeType library instance, shared by every face so that it outlives
// them all, whatever order the caches are destroyed in.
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

    static std::shared_ptr<FreeTypeLibrary> Instance();

private:
    FT_Library m_library = nullptr;
};

}  // namespace plat
