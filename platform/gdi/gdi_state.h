// The drawing layer's part of the session: the font library, the faces and
// font files found so far, and the stock objects.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/session_part.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font_file.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/gdi/internal/freetype_library.h"
#include "platform/gdi/internal/lru_cache.h"
#include "platform/gdi/internal/recycler.h"
#include "platform/gdi/internal/stock.h"
#include "platform/gdi/text.h"

namespace plat {

struct StockSet {
    std::array<void*, NULL_PEN + 1> objects{};
    HBITMAP defaultBitmap = nullptr;
    // Filled when first asked for: the stock font is made on first use.
    std::array<StockSelection, 4> dcDefaults{};
};

struct GdiState {
    GdiState();
    ~GdiState();
    GdiState(const GdiState&) = delete;
    GdiState& operator=(const GdiState&) = delete;

    // Every face holds the library too, so it outlives the faces still in use.
    std::shared_ptr<FreeTypeLibrary> freetype = std::make_shared<FreeTypeLibrary>();
    // The font files mapped for the faces open now, by path; each face holds its own.
    std::map<std::string, std::weak_ptr<const FontFileBytes>> fontFiles;
    // Face name (lowercase), bold, italic: the files found for the last names asked for.
    LruCache<std::tuple<std::string, bool, bool>, FaceFile> faceFiles{kFaceNameCacheCapacity};
    // The faces opened for the fonts used last; the fonts themselves hold
    // none, so that these are all the faces there are, but for one in use.
    LruCache<FaceKey, std::shared_ptr<FontFace>> faces{kFaceCacheCapacity};
    // The face acquired last and what its glyphs held then.
    struct {
        const FontFace* face = nullptr;
        std::size_t bytes = 0;
    } lastTrimmed;
    StockSet stock;
    Recycler recycler;
    // The source block of a transfer within one surface, kept for the next.
    std::vector<std::uint32_t> blitCopy;
    std::array<HFONT, DEFAULT_GUI_FONT - OEM_FIXED_FONT + 1> stockFonts{};
};

inline GdiState& Gdi() { return SessionPart<GdiState>::Get(); }

}  // namespace plat
