// The X window's class, which task bars match to the program's menu entry.
#pragma once

#include <SDL.h>

namespace plat {

// Names the window's instance and class (WM_CLASS) before it is first shown;
// nothing on drivers other than X11.
void NameWindowClass(SDL_Window* window, const char* instance, const char* windowClass);

}  // namespace plat
