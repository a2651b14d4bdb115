#include "platform/display/sdl_display.h"

#include <algorithm>
#include <climits>

#include "platform/display/internal/screenshot.h"
#include "platform/display/internal/sdl_input.h"

namespace plat {

namespace {

SDL_Rect ToSdl(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const std::string& title, std::string& error)
{
    // The window's own pixel buffer, not one emulated through OpenGL, which
    // would cost a software renderer's time on machines without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A program left open in a classroom lets the screen saver and lock come.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const auto fail = [&error] {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail();
    // With no desktop SDL falls back to drivers that show nothing; the
    // program would run unseen. Only a user who asks for one by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_SetError("no desktop to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return fail();
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return fail();
    // Without a window manager the full-screen flag alone leaves the window at
    // its created size; created at the desktop's size, the window, its
    // surface and the pointer agree.
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(title.c_str(), 0, 0, mode.w, mode.h,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (!window)
        return fail();
    auto screen = std::make_shared<Surface>(mode.w, mode.h, PixelFormat::Xrgb32);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> view(SDL_CreateRGBSurfaceWithFormatFrom(
        screen->Row(0), mode.w, mode.h, 32, mode.w * 4, SDL_PIXELFORMAT_RGB888));
    if (!view) {
        window.reset();
        return fail();
    }
    SDL_StartTextInput();
    return std::unique_ptr<SdlDisplay>(new SdlDisplay(std::move(window), std::move(screen), std::move(view)));
}

SdlDisplay::SdlDisplay(std::unique_ptr<SDL_Window, WindowDeleter> window, std::shared_ptr<Surface> screen,
                       std::unique_ptr<SDL_Surface, SurfaceDeleter> view)
    : m_window(std::move(window)), m_screen(std::move(screen)), m_view(std::move(view))
{
}

void SdlDisplay::Copy(std::span<const RECT> areas)
{
    SDL_Surface* target = SDL_GetWindowSurface(m_window.get());
    if (!target)
        return;
    std::vector<SDL_Rect> copied;
    copied.reserve(areas.size());
    for (const RECT& area : areas) {
        SDL_Rect source = ToSdl(area);
        SDL_Rect destination = source;
        if (source.w > 0 && source.h > 0 && SDL_BlitSurface(m_view.get(), &source, target, &destination) == 0 &&
            destination.w > 0 && destination.h > 0)
            copied.push_back(destination);
    }
    if (!copied.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), copied.data(), int(copied.size()));
}

// The window appears with its first picture, never as an empty black frame.
void SdlDisplay::Present(std::span<const RECT> changed)
{
    if (!m_shown) {
        m_shown = true;
        SDL_ShowWindow(m_window.get());
        SDL_RaiseWindow(m_window.get());
        const RECT all = m_screen->Bounds();
        Copy({&all, 1});
        return;
    }
    Copy(changed);
}

void SdlDisplay::Take(const SDL_Event& event, std::vector<InputEvent>& inputs)
{
    // The window system never hears of exposure: the screen surface holds
    // every pixel, so the display shows it again by itself.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        if (m_shown) {
            const RECT all = m_screen->Bounds();
            Copy({&all, 1});
        }
        return;
    }
    if (std::optional<InputEvent> input = InputFromSdl(event, m_mouse))
        inputs.push_back(std::move(*input));
}

std::vector<InputEvent> SdlDisplay::Wait(std::optional<Millis> deadline)
{
    std::vector<InputEvent> inputs;
    SDL_Event event;
    for (;;) {
        bool got = false;
        bool poll = false;
        if (!deadline) {
            got = SDL_WaitEvent(&event) != 0;
            // Only a broken event system fails an endless wait; ending the run
            // beats spinning on it.
            if (!got) {
                inputs.emplace_back().kind = InputKind::Quit;
                return inputs;
            }
        } else {
            const Millis now = Now();
            poll = *deadline <= now;
            got = poll ? SDL_PollEvent(&event) != 0
                       : SDL_WaitEventTimeout(&event, int(std::min<Millis>(*deadline - now, INT_MAX))) != 0;
        }
        if (!got)
            return inputs;
        Take(event, inputs);
        while (SDL_PollEvent(&event))
            Take(event, inputs);
        if (!inputs.empty() || poll)
            return inputs;
    }
}

void SdlDisplay::SetClipboardText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

std::string SdlDisplay::GetClipboardText() const
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

bool SdlDisplay::WriteScreenshot(const std::string& path) const { return plat::WriteScreenshot(*m_screen, path); }

}  // namespace plat
