// What the window system needs of the drawing layer to paint its windows: a
// device context on a window's surface.
#pragma once

#include <memory>

#include "platform/base/types.h"
#include "platform/gdi/surface.h"

namespace plat {

// A new DC drawing into the surface with its origin at that point of the
// surface, clipped to the rectangle (cut to the surface).
HDC MakeSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip);

}  // namespace plat
