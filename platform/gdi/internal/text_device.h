// What text drawing needs of a device context: its pixels and clip, the
// offset of its coordinates, its colours, background mode and font.
#pragma once

#include <optional>

#include "platform/base/types.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/text_draw.h"

namespace plat {

class Surface;

struct TextDevice {
    PixelTarget target;  // the DC's clip, in pixels of the target
    Surface* surface = nullptr;
    POINT origin{};      // added to the DC's coordinates to give target pixels
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    HFONT font = nullptr;  // may be null: the system font then

    // Tells the surface which pixels changed, so that they get shown.
    void Damage(const RECT& area) const;
};

// Null for a handle that is not a device context.
std::optional<TextDevice> GetTextDevice(HDC hdc);

}  // namespace plat
