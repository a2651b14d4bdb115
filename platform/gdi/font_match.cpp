#include "platform/gdi/internal/font_match.h"

#include "platform/base/cp1252.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/fontconfig_library.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace plat {

namespace {

std::string Lowercase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

// fontconfig's calls, once Config() has given a configuration: the library
// is loaded while one is alive.
const FontConfigCalls& Fc() { return *FontConfig(); }

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { Fc().patternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { Fc().fontSetDestroy(set); }
};

struct ConfigDeleter {
    void operator()(FcConfig* config) const { Fc().configDestroy(config); }
};

// Read when a name is first looked up, and again after the faces were
// settled: fontconfig takes FONTCONFIG_FILE when it loads.
struct LoadedConfig {
    std::unique_ptr<FcConfig, ConfigDeleter> config;
    bool loaded = false;
};

LoadedConfig& TheConfig()
{
    static LoadedConfig config;
    return config;
}

FcConfig* Config()
{
    LoadedConfig& held = TheConfig();
    if (!held.loaded) {
        if (const FontConfigCalls* calls = FontConfig())
            held.config.reset(calls->initLoadConfigAndFonts());
        held.loaded = true;
    }
    return held.config.get();
}

using FaceFileKey = std::tuple<std::string, bool, bool>;  // lower-case name, bold, italic

// The files settled at start, for the whole process.
std::map<FaceFileKey, FaceFile>& Settled()
{
    static std::map<FaceFileKey, FaceFile> settled;
    return settled;
}

struct Candidate {
    FaceFile file;
    std::vector<std::string> families;  // every family name the face carries, lower case

    bool Carries(std::string_view lowerFamily) const
    {
        return std::find(families.begin(), families.end(), lowerFamily) != families.end();
    }
};

// The face of a font pattern that fontconfig gave; no path when it has no file.
Candidate Describe(FcPattern* font)
{
    Candidate candidate;
    FcChar8* path = nullptr;
    if (!font || Fc().patternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
        return candidate;
    }
    FaceFile& file = candidate.file;
    file.path = reinterpret_cast<const char*>(path);
    Fc().patternGetInteger(font, FC_INDEX, 0, &file.index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    Fc().patternGetInteger(font, FC_WEIGHT, 0, &weight);
    Fc().patternGetInteger(font, FC_SLANT, 0, &slant);
    file.bold = weight >= FC_WEIGHT_DEMIBOLD;
    file.italic = slant != FC_SLANT_ROMAN;
    FcChar8* name = nullptr;
    for (int i = 0; Fc().patternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (i == 0) {
            file.family = reinterpret_cast<const char*>(name);
        }
        candidate.families.push_back(Lowercase(reinterpret_cast<const char*>(name)));
    }
    return candidate;
}

// family: UTF-8. The pattern as fontconfig's rules complete it.
Pattern MakePattern(FcConfig* config, const std::string& family, bool bold, bool italic)
{
    Pattern pattern(Fc().patternCreate());
    if (!pattern) {
        return pattern;
    }
    Fc().patternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    Fc().patternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    Fc().patternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    Fc().patternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    Fc().patternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    Fc().configSubstitute(config, pattern.get(), FcMatchPattern);
    Fc().defaultSubstitute(pattern.get());
    return pattern;
}

// The face fontconfig finds best for the family: with its usual rules the
// family itself, a metric alias of it, or the default face of its kind.
Candidate FindBest(const std::string& family, bool bold, bool italic)
{
    FcConfig* config = Config();
    if (!config) {
        return {};
    }
    const Pattern pattern = MakePattern(config, family, bold, italic);
    if (!pattern) {
        return {};
    }
    FcResult result = FcResultNoMatch;
    const Pattern found(Fc().fontMatch(config, pattern.get(), &result));
    return Describe(found.get());
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A face whose family names the kind the stand-in is of: a configuration
// without rules (or with rules of little sense) may rank a mathematics or a
// condensed face first, which no caption is meant to be drawn in.
bool IsOfKind(const Candidate& candidate, const StandIn& kind, FcPattern* font)
{
    int width = FC_WIDTH_NORMAL;
    Fc().patternGetInteger(font, FC_WIDTH, 0, &width);
    if (width != FC_WIDTH_NORMAL || candidate.families.empty()) {
        return false;
    }
    const std::string& family = candidate.families.front();
    if (kind.generic == "monospace") {
        return Contains(family, "mono");
    }
    if (Contains(family, "mono")) {
        return false;
    }
    return kind.generic == "serif" ? Contains(family, "serif") && !Contains(family, "sans") : Contains(family, "sans");
}

// The closest face of the stand-in's kind among all installed, or else the
// closest face at all: there is one while any font is installed.
Candidate SortForKind(const StandIn& kind, bool bold, bool italic)
{
    FcConfig* config = Config();
    if (!config) {
        return {};
    }
    const Pattern pattern = MakePattern(config, std::string(kind.generic), bold, italic);
    if (!pattern) {
        return {};
    }
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetDeleter> sorted(
        Fc().fontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) {
        return {};
    }
    Candidate first;
    for (int i = 0; i < sorted->nfont; ++i) {
        Candidate candidate = Describe(sorted->fonts[i]);
        if (candidate.file.path.empty()) {
            continue;
        }
        if (IsOfKind(candidate, kind, sorted->fonts[i])) {
            return candidate;
        }
        if (first.file.path.empty()) {
            first = std::move(candidate);
        }
    }
    return first;
}

// The same, sorted once per process for each kind and style, as the
// configuration is read once: every unknown name falls back to the same face,
// and sorting all installed fonts is the slowest thing fontconfig does.
Candidate FindOfKind(const StandIn& kind, bool bold, bool italic)
{
    static std::map<std::tuple<std::string_view, bool, bool>, Candidate> found;  // three kinds, four styles
    const std::tuple key{kind.generic, bold, italic};
    auto known = found.find(key);
    if (known == found.end()) {
        known = found.emplace(key, SortForKind(kind, bold, italic)).first;
    }
    return known->second;
}

FaceFile Resolve(const std::string& lowerName, bool bold, bool italic)
{
    if (const KnownFace* known = FindKnownFace(lowerName)) {
        const StandIn& standIn = *known->standIn;
        Candidate match = FindBest(std::string(standIn.family), bold, italic);
        FaceFit fit = FaceFit::Equivalent;
        if (match.Carries(lowerName)) {
            fit = FaceFit::Same;
        } else if (!std::any_of(match.families.begin(), match.families.end(),
                                [&](const std::string& family) { return standIn.IsEquivalent(family); })) {
            match = FindOfKind(standIn, bold, italic);
            fit = FaceFit::Substitute;
        }
        match.file.design = &standIn.Style(bold, italic);
        match.file.widthScale = known->widthScale;
        if (match.file.path.empty()) {
            match.file.fit = FaceFit::Missing;
            return match.file;
        }
        match.file.fit = fit;
        return match.file;
    }
    // fontconfig answers any name with its default face, whatever that is;
    // only a face of the very family asked for counts.
    const std::string name = Cp1252ToUtf8(lowerName);
    Candidate match = FindBest(name, bold, italic);
    if (!match.file.path.empty() && match.Carries(name)) {
        match.file.fit = FaceFit::Same;
        return match.file;
    }
    match = FindOfKind(SansStandIn(), bold, italic);
    if (!match.file.path.empty()) {
        match.file.fit = FaceFit::Substitute;
    }
    return match.file;
}

}  // namespace

FaceFile FindFaceFile(std::string_view faceName, bool bold, bool italic)
{
    FaceFileKey key{Lowercase(faceName), bold, italic};
    if (const auto settled = Settled().find(key); settled != Settled().end()) {
        return settled->second;
    }
    return Resolve(std::get<0>(key), bold, italic);
}

FaceFile MatchFace(std::string_view faceName, bool bold, bool italic)
{
    auto& cache = Gdi().faceFiles;
    FaceFileKey key{Lowercase(faceName), bold, italic};
    if (const FaceFile* found = cache.Find(key)) {
        return *found;
    }
    if (const auto settled = Settled().find(key); settled != Settled().end()) {
        return cache.Insert(key, settled->second);
    }
    return cache.Insert(key, Resolve(std::get<0>(key), bold, italic));
}

void SettleFaceFiles(std::span<const FaceStyle> faces)
{
    for (const FaceStyle& face : faces) {
        FaceFileKey key{Lowercase(face.name), face.bold, face.italic};
        if (!Settled().contains(key)) {
            FaceFile file = Resolve(std::get<0>(key), face.bold, face.italic);
            Settled().emplace(std::move(key), std::move(file));
        }
    }
    LoadedConfig& held = TheConfig();
    held.config.reset();
    held.loaded = false;
    UnloadFontConfig();
}

std::vector<SettledFace> SettledFaceFiles()
{
    std::vector<SettledFace> faces;
    for (const auto& [key, file] : Settled())
        faces.push_back({{std::get<0>(key), std::get<1>(key), std::get<2>(key)}, file});
    return faces;
}

void AdoptSettledFaceFiles(std::vector<SettledFace> faces)
{
    for (SettledFace& face : faces)
        Settled().try_emplace({Lowercase(face.style.name), face.style.bold, face.style.italic}, std::move(face.file));
}

bool FontConfigurationLoaded() { return TheConfig().loaded; }

}  // namespace plat
