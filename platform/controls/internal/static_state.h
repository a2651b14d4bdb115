// What a static control holds, and how it paints.
#pragma once

#include "platform/base/types.h"
#include "platform/gdi/gdi_scope.h"

namespace plat {

struct StaticState {
    HFONT font = nullptr;
    HBITMAP image = nullptr;
    // The bitmap the control loaded itself from its text; the caller's once
    // handed out by STM_SETIMAGE.
    OwnedGdi<HBITMAP> loaded;
};

// Paints the whole control.
void PaintStatic(HWND hwnd, HDC hdc, const StaticState& state);

}  // namespace plat
