// Finding the font file for a face name the program asks for, through
// fontconfig. There is always an answer while any font is installed.
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct FaceFile {
    std::string path;  // empty only when no font at all is installed
    int index = 0;     // face index within the file
    bool bold = false;    // the file's own style, so the caller knows
    bool italic = false;  // what it still has to synthesise
    double widthScale = 1.0;  // horizontal scale the substitute is drawn at
};

// The names the program uses map to their metric-compatible faces ("MS Sans
// Serif" and "Arial" to Liberation Sans, "Times New Roman" to Liberation
// Serif); a name that no installed face carries falls back to the best
// installed sans-serif face. "MS Sans Serif" is drawn condensed, since the
// substitute is wider than the face the dialogs were laid out in. Results
// are cached.
FaceFile MatchFace(std::string_view faceName, bool bold, bool italic);

}  // namespace plat
