// Opening the desktop display: the video driver, the screen, the window at
// its scale, and what the desktop's window manager reads of it.
#include "platform/display/internal/sdl_window_class.h"
#include "platform/display/sdl_display.h"

namespace plat {

namespace {

std::string Environment(const char* name)
{
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

// The desktop the user means, for messages: the X display, or Wayland's.
std::string DesktopName()
{
    const std::string x11 = Environment("DISPLAY");
    return x11.empty() ? Environment("WAYLAND_DISPLAY") : x11;
}

// The screen under the pointer, so that on a teacher's two screens the
// program comes where they are looking; the first when that is unknown.
int ScreenUnderPointer()
{
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const SDL_Point pointer{x, y};
    for (int screen = 0; screen < SDL_GetNumVideoDisplays(); ++screen) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(screen, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds))
            return screen;
    }
    return 0;
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const std::string& title, const ScreenOptions& options,
                                             DisplayError& error, const std::function<bool()>& beforeWindow)
{
    const std::string desktop = DesktopName();
    const auto fail = [&error, &desktop](const std::string& reason) {
        error.message = "cannot open the display" + (desktop.empty() ? "" : " " + desktop) + ": " + reason;
        SDL_Quit();
        return nullptr;
    };
    // A driver asked for by name is tried even so: it may need no desktop.
    if (desktop.empty() && Environment("SDL_VIDEODRIVER").empty())
        return fail("no desktop to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // With only an X display named, only X is tried: the other drivers
    // would hide why it failed, or print their own complaints.
    if (Environment("SDL_VIDEODRIVER").empty() && Environment("WAYLAND_DISPLAY").empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The window's own pixel buffer, not one emulated through OpenGL, which
    // would cost a software renderer's time on machines without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Shown full screen at the front of a class, the program keeps the
    // screen saver away; in a window beside other work it lets it come.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, options.window ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string(SDL_GetError()) + " (is its server running, and open to this user?)");
    // SDL falls back to drivers that show nothing; the program would run
    // unseen. Only a user who asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && driver != Environment("SDL_VIDEODRIVER"))
        return fail("no desktop driver answers there");

    const int screens = SDL_GetNumVideoDisplays();
    const int screen = options.screen.value_or(ScreenUnderPointer());
    if (screen < 0 || screen >= screens) {
        error.badOption = true;
        return fail("there is no screen " + std::to_string(screen) + " (this desktop has " +
                    std::to_string(screens) + ", numbered from 0)");
    }
    SDL_DisplayMode mode{};
    SDL_Rect bounds{};
    if (SDL_GetDesktopDisplayMode(screen, &mode) != 0 || mode.w <= 0 || mode.h <= 0 ||
        SDL_GetDisplayBounds(screen, &bounds) != 0)
        return fail(SDL_GetError());
    const auto [scale, logical, shown] = ChooseLayout({mode.w, mode.h}, options);
    if (beforeWindow && !beforeWindow()) {
        SDL_Quit();
        return nullptr;
    }

    std::unique_ptr<SDL_Window, WindowDeleter> window;
    if (options.window) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(screen),
                                      SDL_WINDOWPOS_CENTERED_DISPLAY(screen), shown.cx, shown.cy,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
        // Made smaller, the window would cut the logical screen.
        if (window)
            SDL_SetWindowMinimumSize(window.get(), logical.cx, logical.cy);
    } else {
        // Without a window manager the full-screen flag alone leaves the
        // window at its created size; created at the screen's size, the
        // window, its surface and the pointer agree.
        window.reset(SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, shown.cx, shown.cy,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP));
    }
    if (!window)
        return fail(SDL_GetError());
    NameWindowClass(window.get(), "tourbelin", "Tourbelin");
    SDL_StartTextInput();
    std::unique_ptr<SdlDisplay> display(new SdlDisplay(title, std::move(window), ScreenView(logical, shown, scale)));
    display->ShowMeanwhile();
    return display;
}

}  // namespace plat
