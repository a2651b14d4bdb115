// Alone in its file: Xlib's headers define macros that clash with our names.
#include "platform/display/internal/sdl_window_class.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace plat {

void NameWindowClass(SDL_Window* window, const char* instance, const char* windowClass)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XClassHint hint{const_cast<char*>(instance), const_cast<char*>(windowClass)};
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

}  // namespace plat
