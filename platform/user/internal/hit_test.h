// Finding the window the mouse is over, by asking each window's WM_NCHITTEST.
#pragma once

#include "platform/base/types.h"

namespace plat {

struct Hit {
    HWND hwnd = nullptr;
    LRESULT code = 0;  // the HT code; HTERROR over a disabled top-level window
};

// The deepest visible window under the screen point that does not answer
// HTTRANSPARENT; disabled children count as part of their parent.
Hit HitTest(POINT screen);

}  // namespace plat
