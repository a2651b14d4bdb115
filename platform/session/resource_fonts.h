// The check of the fonts at start: every face the resource set asks for (the
// dialog templates' fonts, the RTF documents' font tables) resolved once
// through fontconfig before any window opens, with what to tell the user
// when a face is drawn in a substitute or when no face is found at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The face names of an RTF document's font table, in its order.
std::vector<std::string> RtfFontTableFaces(std::string_view rtf);

// The faces the compiled-in resource set asks for, each once (names compare
// without regard to case), in the order of the resource table.
std::vector<std::string> ResourceFaceNames();

struct FontCheck {
    // One line for each face drawn in another face than the one asked for or
    // one with its metrics: the face asked for, the face used, the package.
    std::vector<std::string> warnings;
    // Set when no face is found at all: what is missing and what to install.
    std::string failure;

    bool Usable() const { return failure.empty(); }
};

// Resolves each face of the resource set; needs no session. The files found
// stay known for the rest of the process (SettleFaces).
FontCheck CheckResourceFonts();

}  // namespace plat
