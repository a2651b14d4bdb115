#include "platform/gdi/internal/font_match.h"

#include "platform/base/cp1252.h"
#include "platform/gdi/gdi_state.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <tuple>
#include <vector>

namespace plat {

namespace {

struct Alias {
    std::string_view name;
    std::string_view family;
    double widthScale = 1.0;
};

// "MS Sans Serif" has no metric-compatible stand-in: Liberation Sans is
// about 6 % wider, enough to wrap the dialogs' two-line captions onto three
// lines. Condensed to 92 %, the widest of them ("Nombre de chocs en 5 s",
// 120 px plain) measures 113 px in its 117 px static. Advances stay whole
// pixels, so 0.93 to 0.95 still leave it at 114 px, and the dialog base
// width (the 6.38 px average width, now 5.87) still rounds to 6.
constexpr double kDialogFaceWidthScale = 0.92;

// Faces of the program's platform and their stand-ins, metric-compatible
// except where a scale says otherwise.
constexpr std::array<Alias, 11> kAliases = {{
    {"", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans", kDialogFaceWidthScale},
    {"ms shell dlg", "Liberation Sans"},
    {"arial", "Liberation Sans"},
    {"helv", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
}};

std::string Lowercase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

FcConfig* Config()
{
    static const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    return config.get();
}

struct Match {
    FaceFile file;
    std::vector<std::string> families;  // every family name the face carries, lower case
};

// family: UTF-8.
Match FindBest(const std::string& family, bool bold, bool italic)
{
    Match match;
    FcConfig* config = Config();
    Pattern pattern(FcPatternCreate());
    if (!config || !pattern) {
        return match;
    }
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, pattern.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
        return match;
    }
    match.file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &match.file.index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found.get(), FC_SLANT, 0, &slant);
    match.file.bold = weight >= FC_WEIGHT_DEMIBOLD;
    match.file.italic = slant != FC_SLANT_ROMAN;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(found.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        match.families.push_back(Lowercase(reinterpret_cast<const char*>(name)));
    }
    return match;
}

FaceFile Resolve(const std::string& lowerName, bool bold, bool italic)
{
    const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                    [&](const Alias& a) { return a.name == lowerName; });
    if (alias != kAliases.end()) {
        // fontconfig's own substitutes serve when the stand-in is missing.
        Match match = FindBest(std::string(alias->family), bold, italic);
        if (!match.file.path.empty()) {
            match.file.widthScale = alias->widthScale;
            return match.file;
        }
    } else {
        // fontconfig answers any name with its default face, whatever that
        // is; only a face of the very family asked for counts.
        const std::string name = Cp1252ToUtf8(lowerName);
        Match match = FindBest(name, bold, italic);
        if (!match.file.path.empty() &&
            std::find(match.families.begin(), match.families.end(), name) != match.families.end()) {
            return match.file;
        }
    }
    return FindBest("sans-serif", bold, italic).file;
}

}  // namespace

FaceFile MatchFace(std::string_view faceName, bool bold, bool italic)
{
    auto& cache = Gdi().faceFiles;
    std::tuple key{Lowercase(faceName), bold, italic};
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(key, Resolve(std::get<0>(key), bold, italic)).first;
    }
    return found->second;
}

}  // namespace plat
