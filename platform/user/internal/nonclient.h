// The default look and hit test of a window's frame.
#pragma once

#include "platform/user/internal/window_object.h"

namespace plat {

// Draws the border, dialog frame, client edge and caption bar the styles ask for.
void PaintFrame(Window& window);
// The HT code of a screen point, by the window's frame and client area.
LRESULT FrameHitTest(const Window& window, POINT screen);

}  // namespace plat
