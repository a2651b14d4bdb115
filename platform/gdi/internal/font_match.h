// Finding the font file for a face name the program asks for, through
// fontconfig. There is always an answer while any font is installed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/internal/known_faces.h"

namespace plat {

// How the face found stands to the face asked for.
enum class FaceFit {
    Missing,     // no font is installed at all
    Same,        // the very family asked for
    Equivalent,  // a family with the metrics of the one asked for
    Substitute,  // another face, the best there is
};

struct FaceFile {
    std::string path;  // empty only when no font at all is installed
    int index = 0;     // face index within the file
    bool bold = false;    // the file's own style, so the caller knows
    bool italic = false;  // what it still has to synthesise
    double widthScale = 1.0;  // horizontal scale the face is drawn at, before any fitting
    std::string family;       // the file's family, as fontconfig names it first
    FaceFit fit = FaceFit::Missing;
    // The metrics of the face asked for, when the program knows them: the
    // font's cell and widths are those, whatever file draws its glyphs.
    const DesignMetrics* design = nullptr;
};

// The names the program uses map to their metric-compatible faces ("MS Sans
// Serif" and "Arial" to Liberation Sans, "Times New Roman" to Liberation
// Serif), or, where neither they nor an equivalent is installed, to the best
// installed face of the same kind; a name that no installed face carries
// falls back to the best installed sans-serif face. "MS Sans Serif" is drawn
// condensed, since its stand-in is wider than the face the dialogs were laid
// out in. The last names asked for are remembered (a bounded number of them).
FaceFile MatchFace(std::string_view faceName, bool bold, bool italic);

// The same answer without the session's memory of names (but with the
// files settled at start): for the check at start, before any session exists.
FaceFile FindFaceFile(std::string_view faceName, bool bold, bool italic);

struct FaceStyle {
    std::string name;
    bool bold = false;
    bool italic = false;
};

// Finds the file of each face now and keeps it for the rest of the process,
// then lets fontconfig's configuration go (a few hundred kilobytes): the
// faces the program draws in are all known at start, and a name not among
// them loads the configuration again. For the check at start.
void SettleFaceFiles(std::span<const FaceStyle> faces);

struct SettledFace {
    FaceStyle style;  // the name in lower case
    FaceFile file;
};

// The faces settled so far, in no particular order.
std::vector<SettledFace> SettledFaceFiles();

// Faces settled elsewhere (by the check at start, made in a child process of
// the program), kept as SettleFaceFiles keeps its own; a face settled here
// already stays as it is.
void AdoptSettledFaceFiles(std::vector<SettledFace> faces);

// Whether fontconfig's configuration is in memory now (for tests).
bool FontConfigurationLoaded();

// How many names MatchFace remembers at most.
inline constexpr std::size_t kFaceNameCacheCapacity = 64;

}  // namespace plat
