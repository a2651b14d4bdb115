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
};

// The names the program uses map to their metric-compatible faces ("MS Sans
// Serif" and "Arial" to Liberation Sans, "Times New Roman" to Liberation
// Serif); a name that no installed face carries falls back to the best
// installed sans-serif face. Results are cached.
FaceFile MatchFace(std::string_view faceName, bool bold, bool italic);

}  // namespace plat
