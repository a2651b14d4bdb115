#include "platform/gdi/internal/face_cache.h"

#include <cstring>
#include <string>
#include <tuple>

#include "platform/gdi/gdi_state.h"

namespace plat {

namespace {

constexpr LONG kBoldWeight = 600;  // semi-bold and heavier draw bold

}  // namespace

std::shared_ptr<FontFace> AcquireFace(const LOGFONT& logFont)
{
    const bool bold = logFont.lfWeight >= kBoldWeight;
    const bool italic = logFont.lfItalic != 0;
    const std::string name(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
    const FaceFile file = MatchFace(name, bold, italic);
    const GlyphStyle style{bold && !file.bold, italic && !file.italic, file.widthScale};

    // The width scale is part of the key: a condensed face shares its file
    // and size with the plain face of another name.
    auto& faces = Gdi().faces;
    const std::tuple key{file.path, file.index, int(logFont.lfHeight), style.embolden, style.oblique, style.widthScale};
    auto found = faces.find(key);
    if (found == faces.end()) {
        found = faces.emplace(key, std::make_shared<FontFace>(file, SizeRequest{logFont.lfHeight}, style)).first;
    }
    return found->second;
}

}  // namespace plat
