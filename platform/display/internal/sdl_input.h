// SDL's events as the window system's input.
#pragma once

#include <SDL.h>
#include <optional>

#include "platform/display/display.h"

namespace plat {

// The virtual-key code of a key, 0 for keys the program has no code for.
UINT VirtualKeyFromSdl(SDL_Keycode key);

// The input an event stands for, or nothing for events the window system does
// not take. The mouse's last known position is kept in mouse, because wheel
// events carry none.
std::optional<InputEvent> InputFromSdl(const SDL_Event& event, POINT& mouse);

}  // namespace plat
