// The display of the desktop: one borderless SDL window covering the screen,
// showing the screen surface. Only changed rectangles are copied to it, and
// waiting for input blocks in SDL until input or the deadline comes.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/sdl_beep.h"

namespace plat {

class SdlDisplay final : public Display {
public:
    // The window at the desktop's size; null, with SDL's reason in error,
    // when there is no display to open.
    static std::unique_ptr<SdlDisplay> Open(const std::string& title, std::string& error);

    std::shared_ptr<Surface> Screen() override { return m_screen; }
    void Present(std::span<const RECT> changed) override;
    std::vector<InputEvent> Wait(std::optional<Millis> deadline) override;
    Millis Now() const override { return SDL_GetTicks64(); }
    void Beep() override { m_beep.Play(); }
    void SetClipboardText(const std::string& utf8) override;
    std::string GetClipboardText() const override;

    // Writes the screen as a PNG (a path ending in ".png") or a BMP; false if
    // the file cannot be written.
    bool WriteScreenshot(const std::string& path) const;

private:
    // SDL ends with the display, after everything below it is released.
    struct Library {
        Library() = default;
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    SdlDisplay(std::unique_ptr<SDL_Window, WindowDeleter> window, std::shared_ptr<Surface> screen,
               std::unique_ptr<SDL_Surface, SurfaceDeleter> view);
    void Copy(std::span<const RECT> areas);
    void Take(const SDL_Event& event, std::vector<InputEvent>& inputs);

    Library m_library;
    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    std::shared_ptr<Surface> m_screen;
    // The screen's own pixels seen as an SDL surface, the source of each copy.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> m_view;
    SdlBeep m_beep;
    POINT m_mouse{};
    bool m_shown = false;
};

}  // namespace plat
