/*
 * Reports which installed family a face name leads to, and gathers the styles the program will
 * draw in so that their files are looked up together.
 */
#include "platform/gdi/font_check.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/gdi/internal/known_faces.h"

namespace plat {

FaceResolution ResolveFaceName(std::string_view faceName)
{
    const FaceFile file = FindFaceFile(faceName, false, false);
    FaceResolution resolution;
    resolution.asked = std::string(faceName);
    resolution.used = file.family;
    resolution.fits = file.fit == FaceFit::Same || file.fit == FaceFit::Equivalent;
    std::string lower(faceName);
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (const KnownFace* known = FindKnownFace(lower)) {
        resolution.standIn = std::string(known->standIn->family);
        resolution.package = std::string(known->standIn->package);
    }
    return resolution;
}

void SettleFaces(std::span<const std::string> faceNames)
{
    std::vector<FaceStyle> faces;
    // Each name gives four entries, so two names give eight.
    for (const std::string& name : faceNames)
        for (const bool bold : {false, true})
            for (const bool italic : {false, true})
                faces.push_back({name, bold, italic});
    // Every index in the range gets an entry, even when several share a face, as the three fixed
    // fonts do.
    for (int index = OEM_FIXED_FONT; index <= DEFAULT_GUI_FONT; ++index)
        faces.push_back(StyleOf(StockLogFont(index)));
    SettleFaceFiles(faces);
}

}  // namespace plat
