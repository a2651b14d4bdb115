// The font object behind an HFONT: the logical font it was made from and
// what opens the face that draws it. The face itself stays in the session's
// bounded cache, not with the font, so that fonts kept by many documents do
// not keep their faces too. The drawing services reach fonts through these calls.
#pragma once

#include <memory>

#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/internal/gdiobject.h"
#include "platform/gdi/text.h"

namespace plat {

class FontObject final : public GdiObject {
public:
    static constexpr HandleKind kKind = HandleKind::Font;

    explicit FontObject(const LOGFONT& logFont);

    const LOGFONT& LogFont() const { return m_logFont; }
    // The face, from the cache or opened again: hold it while drawing.
    std::shared_ptr<FontFace> Face() const;

    // GetObject of a font: its LOGFONT.
    int Describe(int size, void* buffer) const override;

private:
    LOGFONT m_logFont;
    FaceRequest m_request;
};

// The font of a handle, or the system font for a null, stale or non-font
// handle, so that text always has a font to draw with.
FontObject& FontOrDefault(HFONT font);

// The stock font with that index (OEM_FIXED_FONT ... DEFAULT_GUI_FONT), or
// null for any other index. Stock fonts are permanent handles.
HFONT GetStockFont(int index);
// The logical font a stock font is made from (the system font's for an index that has none).
LOGFONT StockLogFont(int index);

}  // namespace plat
