// The faces opened so far, one per font file, size, synthesised style, width
// scale and metrics, shared by every font that asks for the same: a fixed
// number of them, the least recently used forgotten first, and fewer when
// their glyphs take more than a fixed budget of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/gdi/text.h"

namespace plat {

// Ample for the program: its dialogs, captions, tiles and documents use
// about a dozen faces in all, so none is opened twice in a run.
inline constexpr std::size_t kFaceCacheCapacity = 32;
// The glyph masks the kept faces may hold together, beyond the face in use:
// a few faces at the largest sizes a document may ask for.
inline constexpr std::size_t kFaceCacheGlyphBudget = std::size_t(16) << 20;

struct FaceKey {
    std::string path;
    int index = 0;
    int height = 0;
    bool embolden = false;
    bool oblique = false;
    double widthScale = 1.0;
    std::uintptr_t design = 0;  // the metrics the face keeps, by address
    bool fitted = false;        // a substitute fitted to those metrics

    auto operator<=>(const FaceKey&) const = default;
};

// What opens a face: the file, the size and the style, with their key.
struct FaceRequest {
    FaceFile file;
    SizeRequest size;
    GlyphStyle style;
    FaceKey key;
};

// The face name and the style a logical font asks for.
FaceStyle StyleOf(const LOGFONT& logFont);

// The request of a logical font, its face name resolved through fontconfig.
FaceRequest RequestFace(const LOGFONT& logFont);

// The face of the request, from the cache or opened now: never null. It
// stays valid while the caller holds it, cached or not.
std::shared_ptr<FontFace> AcquireFace(const FaceRequest& request);
std::shared_ptr<FontFace> AcquireFace(const LOGFONT& logFont);

// How many faces the session keeps open now (for tests).
std::size_t CachedFaceCount();

}  // namespace plat
