#include "platform/gdi/internal/known_faces.h"

#include <algorithm>

namespace plat {

namespace {

// The metrics are those of Liberation 2.1 (fonts-liberation2), which are
// Arial's, Times New Roman's and Courier New's by design: the same advance
// of every character and the same clipping ascent and descent. Arimo, Tinos
// and Cousine (fonts-croscore) are the faces Liberation 2 was made from,
// with the same outlines and metrics, so they serve as well; and so does
// the face itself, where it is installed.
//                     em    asc   desc  gap  avg   max   ul    ulw  letters
constexpr StandIn kSans{
    "Liberation Sans", {"liberation sans", "arimo", "arial"}, "sans-serif", "fonts-liberation2",
    {{{2048, 1854, 434, 67, 1187, 2740, -142, 150, 62138},
      {2048, 1854, 434, 67, 1248, 2730, -109, 215, 65314},
      {2048, 1854, 434, 67, 1185, 2730, -142, 150, 62138},
      {2048, 1854, 434, 67, 1249, 2730, -109, 215, 65314}}}};
constexpr StandIn kSerif{
    "Liberation Serif", {"liberation serif", "tinos", "times new roman"}, "serif", "fonts-liberation2",
    {{{2048, 1825, 443, 87, 1124, 2730, -173, 100, 59957},
      {2048, 1825, 443, 87, 1180, 2845, -125, 195, 63607},
      {2048, 1825, 443, 87, 1098, 2618, -173, 100, 57338},
      {2048, 1825, 443, 87, 1141, 2730, -125, 195, 60195}}}};
constexpr StandIn kMono{
    "Liberation Mono", {"liberation mono", "cousine", "courier new"}, "monospace", "fonts-liberation2",
    {{{2048, 1705, 615, 0, 1229, 1229, -435, 84, 63908},
      {2048, 1705, 615, 0, 1229, 1229, -374, 205, 63908},
      {2048, 1705, 615, 0, 1229, 1229, -435, 84, 63908},
      {2048, 1705, 615, 0, 1229, 1229, -374, 205, 63908}}}};

// "MS Sans Serif" has no metric-compatible stand-in: Liberation Sans is
// about 6 % wider, enough to wrap the dialogs' two-line captions onto three
// lines. Condensed to 92 %, the widest of them ("Nombre de chocs en 5 s",
// 120 px plain) measures 113 px in its 117 px static. Advances stay whole
// pixels, so 0.93 to 0.95 still leave it at 114 px, and the dialog base
// width (the 6.38 px average width, now 5.87) still rounds to 6.
constexpr double kDialogFaceWidthScale = 0.92;

constexpr std::array<KnownFace, 14> kKnownFaces = {{
    {"", &kSans},
    {"ms sans serif", &kSans, kDialogFaceWidthScale},
    {"ms shell dlg", &kSans},
    {"arial", &kSans},
    {"helv", &kSans},
    {"system", &kSans},
    {"liberation sans", &kSans},
    {"times new roman", &kSerif},
    {"times", &kSerif},
    {"ms serif", &kSerif},
    {"liberation serif", &kSerif},
    {"courier new", &kMono},
    {"courier", &kMono},
    {"liberation mono", &kMono},
}};

}  // namespace

bool StandIn::IsEquivalent(std::string_view lowerFamily) const
{
    return std::find(equivalents.begin(), equivalents.end(), lowerFamily) != equivalents.end();
}

const KnownFace* FindKnownFace(std::string_view lowerName)
{
    const auto found = std::find_if(kKnownFaces.begin(), kKnownFaces.end(),
                                    [&](const KnownFace& face) { return face.name == lowerName; });
    return found == kKnownFaces.end() ? nullptr : &*found;
}

const StandIn& SansStandIn() { return kSans; }

}  // namespace plat
