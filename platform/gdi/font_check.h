// What the drawing layer finds through fontconfig for a face name, for the
// check the program makes at start, before any session or display exists.
#pragma once

#include <span>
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

// The files of the faces the program draws in, found once at start for the
// whole run: each name in every style and the stock fonts' faces. Then
// fontconfig's configuration is let go; a name not among them reads it again.
void SettleFaces(std::span<const std::string> faceNames);

// The faces settled so far as bytes, for a parent process running the same
// executable (the check at start is made in a child process), and such bytes
// taken in: false, taking nothing, when they are not such a record.
std::string SettledFacesToBytes();
bool SettledFacesFromBytes(std::string_view bytes);

}  // namespace plat
