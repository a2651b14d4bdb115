// Which display the window system uses: the one the running session shows on.
#pragma once

#include "platform/display/display.h"

namespace plat {

Display& CurrentDisplay();

// Destroys every window still alive, top-level windows first with their children.
void DestroyAllWindows();

}  // namespace plat
