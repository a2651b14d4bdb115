// How the desktop display shows the program, as the command line asks.
#pragma once

#include <optional>

#include "platform/base/types.h"

namespace plat {

struct ScreenOptions {
    // The whole factor k; by default the largest that leaves 1920 x 1080.
    std::optional<int> scale;
    // A window with a client area of this many logical pixels, in place of
    // the full screen.
    std::optional<SIZE> window;
    // The screen to show on, 0 the first; by default the one under the pointer.
    std::optional<int> screen;
};

}  // namespace plat
