// Device contexts on windows: each draws into its top-level window's
// surface, with its origin at the window's client (or window) corner and
// clipped to what of the window its ancestors leave visible.
#pragma once

#include "platform/user/internal/window_object.h"

namespace plat {

// clip: a part of the client area in client coordinates, or null for all of it.
HDC MakeClientDC(Window& window, const RECT* clip);
HDC MakeFrameDC(Window& window);
// The window's rectangle (whole or client) in its top-level surface's
// coordinates, cut to its ancestors' client areas.
RECT VisibleInSurface(const Window& window, bool clientOnly);

}  // namespace plat
