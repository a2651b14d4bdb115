// The floor the program's figures are measured against: a bare SDL2 program
// that opens the window the program opens (the same hints, borderless and
// full screen on the first screen, drawn through the window's surface), shows
// its whole first picture, then every 55 ms changes one rectangle and
// presents only that. Nothing else: what the program costs beyond this is
// its own.
// Usage: bench_floor [--rect WxH]   (216x186 by default, the gas region at
// scale 1; 432x372 stands for scale 2)
// The rectangle is centred on the screen, colour 0x2040A0 on a 0x808080
// screen at first; a square moves along its middle row. Escape, a quit
// request or SIGTERM (which SDL turns into one) end it with exit code 0.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr Uint32 kPeriodMs = 55;
constexpr Uint32 kScreenColour = 0x808080;
constexpr Uint32 kRectColour = 0x2040A0;
constexpr Uint32 kSquareColour = 0xF0F0F0;

struct Options {
    int width = 216;
    int height = 186;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rect") != 0 || i + 1 >= argc)
            return false;
        char end = 0;
        if (std::sscanf(argv[++i], "%dx%d%c", &options.width, &options.height, &end) != 2 || options.width <= 0 ||
            options.height <= 0)
            return false;
    }
    return true;
}

// Colours given as 0xRRGGBB, in whatever format the window's surface has.
Uint32 Colour(const SDL_Surface& surface, Uint32 rgb)
{
    return SDL_MapRGB(surface.format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb));
}

// The rectangle's picture for one frame: its colour, and a square that
// moves along the middle row and keeps clear of the rectangle's corners.
void DrawFrame(SDL_Surface& surface, const SDL_Rect& rect, Uint32 frame)
{
    SDL_FillRect(&surface, &rect, Colour(surface, kRectColour));
    const int side = std::max(1, std::min(rect.w, rect.h) / 8);
    const int travel = std::max(1, rect.w - 3 * side);
    SDL_Rect square{rect.x + side + int(frame * 3 % Uint32(travel)), rect.y + (rect.h - side) / 2, side, side};
    SDL_FillRect(&surface, &square, Colour(surface, kSquareColour));
}

// The whole window: the screen's colour with the rectangle on it.
void ShowAll(SDL_Window* window, const SDL_Rect& rect, Uint32 frame)
{
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr, Colour(*surface, kScreenColour));
        DrawFrame(*surface, rect, frame);
        SDL_UpdateWindowSurface(window);
    }
}

void ShowFrame(SDL_Window* window, const SDL_Rect& rect, Uint32 frame)
{
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        DrawFrame(*surface, rect, frame);
        SDL_UpdateWindowSurfaceRects(window, &rect, 1);
    }
}

bool Ends(const SDL_Event& event)
{
    return event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: bench_floor [--rect WxH]\n", stderr);
        return 2;
    }
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode{};
    SDL_Rect bounds{};
    SDL_Window* window = nullptr;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && SDL_GetDisplayBounds(0, &bounds) == 0)
        window = SDL_CreateWindow("bench_floor", bounds.x, bounds.y, mode.w, mode.h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const SDL_Rect rect{(mode.w - options.width) / 2, (mode.h - options.height) / 2, options.width, options.height};

    Uint32 frame = 0;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    ShowAll(window, rect, frame);
    Uint32 deadline = SDL_GetTicks() + kPeriodMs;
    for (bool running = true; running;) {
        const Uint32 now = SDL_GetTicks();
        SDL_Event event;
        const bool got = SDL_TICKS_PASSED(now, deadline)
                             ? SDL_PollEvent(&event) != 0
                             : SDL_WaitEventTimeout(&event, int(deadline - now)) != 0;
        if (got) {
            do {
                if (Ends(event))
                    running = false;
                else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    ShowAll(window, rect, frame);
            } while (SDL_PollEvent(&event));
            continue;
        }
        ShowFrame(window, rect, ++frame);
        // A late frame moves the next deadline on rather than bunching frames.
        deadline = std::max(deadline + kPeriodMs, SDL_GetTicks());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
