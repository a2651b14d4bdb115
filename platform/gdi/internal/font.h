// The font object behind an HFONT: the logical font it was made from and the
// face that draws it. The drawing services reach fonts through these calls.
#pragma once

#include <memory>

#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/internal/gdiobject.h"
#include "platform/gdi/text.h"

namespace plat {

class FontObject final : public GdiObject {
public:
    static constexpr HandleKind kKind = HandleKind::Font;

    explicit FontObject(const LOGFONT& logFont);

    const LOGFONT& LogFont() const { return m_logFont; }
    FontFace& Face() const { return *m_face; }

    // GetObject of a font: its LOGFONT.
    int Describe(int size, void* buffer) const override;

private:
    LOGFONT m_logFont;
    std::shared_ptr<FontFace> m_face;
};

// The font of a handle, or the system font for a null, stale or non-font
// handle, so that text always has a font to draw with.
FontObject& FontOrDefault(HFONT font);

// The stock font with that index (OEM_FIXED_FONT ... DEFAULT_GUI_FONT), or
// null for any other index. Stock fonts are permanent handles.
HFONT GetStockFont(int index);

}  // namespace plat
