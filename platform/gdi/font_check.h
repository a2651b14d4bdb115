// What the drawing layer finds through fontconfig for a face name, for the
// check the program makes at start, before any session or display exists.
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct FaceResolution {
    std::string asked;  // the name asked for
    std::string used;   // the family its text is drawn in; empty when no font is installed at all
    bool fits = false;  // the face asked for itself, or one with its metrics
    std::string standIn;  // the face the program means to draw it in, when it knows one
    std::string package;  // the Debian package that provides the stand-in, when it knows one
};

// The regular face of the name, as fonts made with it will draw it.
FaceResolution ResolveFaceName(std::string_view faceName);

}  // namespace plat
