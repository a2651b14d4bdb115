#include "platform/gdi/internal/face_cache.h"

#include <cstring>

#include "platform/gdi/gdi_state.h"

namespace plat {

namespace {

constexpr LONG kBoldWeight = 600;  // semi-bold and heavier draw bold

}  // namespace

FaceStyle StyleOf(const LOGFONT& logFont)
{
    return {std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE)),
            logFont.lfWeight >= kBoldWeight, logFont.lfItalic != 0};
}

FaceRequest RequestFace(const LOGFONT& logFont)
{
    const auto [name, bold, italic] = StyleOf(logFont);
    FaceRequest request;
    request.file = MatchFace(name, bold, italic);
    request.size = SizeRequest{logFont.lfHeight};
    request.style = GlyphStyle{bold && !request.file.bold, italic && !request.file.italic, request.file.widthScale};
    // The width scale is part of the key: a condensed face shares its file
    // and size with the plain face of another name; and so are the metrics
    // a substitute is fitted to.
    request.key = FaceKey{request.file.path,
                          request.file.index,
                          int(logFont.lfHeight),
                          request.style.embolden,
                          request.style.oblique,
                          request.style.widthScale,
                          reinterpret_cast<std::uintptr_t>(request.file.design),
                          request.file.fit == FaceFit::Substitute};
    return request;
}

std::shared_ptr<FontFace> AcquireFace(const FaceRequest& request)
{
    auto& faces = Gdi().faces;
    std::shared_ptr<FontFace> face;
    if (const auto* found = faces.Find(request.key)) {
        face = *found;
    } else {
        face = faces.Insert(request.key, std::make_shared<FontFace>(request.file, request.size, request.style));
    }
    // The face just asked for stays whatever it holds; the caller holds it too.
    // Glyphs are made only while a face is in use, between one call and the
    // next: asked for again with no new glyph, nothing can have grown.
    GdiState& gdi = Gdi();
    if (face.get() != gdi.lastTrimmed.face || face->GlyphBytes() != gdi.lastTrimmed.bytes) {
        faces.TrimTo(kFaceCacheGlyphBudget, [](const std::shared_ptr<FontFace>& kept) { return kept->GlyphBytes(); });
        gdi.lastTrimmed = {face.get(), face->GlyphBytes()};
    }
    return face;
}

std::shared_ptr<FontFace> AcquireFace(const LOGFONT& logFont) { return AcquireFace(RequestFace(logFont)); }

std::size_t CachedFaceCount() { return Gdi().faces.Size(); }

}  // namespace plat
