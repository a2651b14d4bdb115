// Which window shows where: each part of a screen area comes from the topmost
// window that covers it, so every pixel is shown once and nothing is drawn
// under an opaque window.
#pragma once

#include <span>

#include "platform/base/types.h"
#include "platform/display/display.h"

namespace plat {

// A shown top-level window as the screen sees it.
struct ScreenLayer {
    const Surface* surface;
    POINT origin;  // where the surface's (0, 0) lies on the screen
    RECT covers;   // the window's rectangle, as far as its surface reaches
};

// Shows the screen area on the display from the layers, the topmost first;
// black where none covers it.
void ShowCovered(Display& display, std::span<const ScreenLayer> layers, const RECT& area);

}  // namespace plat
