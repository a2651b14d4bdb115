// The display of the desktop: one borderless SDL window covering a screen (or,
// asked for, a plain window), showing the logical screen scaled by a whole
// factor. The windows' pixels go straight into the window's own surface,
// only the changed rectangles go to the desktop, and waiting for input blocks
// in SDL until input or the deadline comes.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/screen_options.h"
#include "platform/display/screen_scale.h"
#include "platform/display/sdl_beep.h"

namespace plat {

struct DisplayError {
    std::string message;
    // The options ask for what this desktop has not (a screen it lacks).
    bool badOption = false;
};

class SdlDisplay final : public Display {
public:
    // The window as the options ask; null, with the reason in error, when
    // there is no display to open. beforeWindow, when given, is asked once
    // the desktop answers and before any window exists: false opens none
    // (and leaves error empty).
    // The window is shown meanwhile, while the program makes its first frame.
    static std::unique_ptr<SdlDisplay> Open(const std::string& title, const ScreenOptions& options,
                                            DisplayError& error, const std::function<bool()>& beforeWindow = {});
    ~SdlDisplay() override;

    SIZE ScreenSize() const override { return m_view.Logical(); }
    bool BeginFrame() override;
    void Show(const Surface& source, POINT origin, const RECT& area) override;
    void ShowBlack(const RECT& area) override;
    void Present(std::span<const RECT> changed) override;
    void Wait(std::optional<Millis> deadline, std::vector<InputEvent>& arrived) override;
    Millis Now() const override { return SDL_GetTicks64(); }
    void Beep() override;
    void SetCursor(CursorShape shape) override;
    void SetTitle(const std::string& utf8) override;
    void SetIcon(int width, int height, std::span<const std::uint32_t> argb) override;
    void SetClipboardText(const std::string& utf8) override;
    std::string GetClipboardText() const override;

    // Writes the logical screen, as the window shows it, as a PNG (a path
    // ending in ".png") or a BMP; false if the file cannot be written.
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
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    struct Icon {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
    };

    SdlDisplay(std::string name, std::unique_ptr<SDL_Window, WindowDeleter> window, ScreenView view);
    // Shows the window on a thread of its own: without a window manager SDL
    // waits a tenth of a second for one to answer, time the program spends
    // making its first frame. Nothing else calls SDL until Settle.
    void ShowMeanwhile();
    // The thread that shows the window, if any, is done.
    void AwaitShowing() const;
    // Waits until the window is shown, then gives it the title, icon and
    // cursor asked for meanwhile, once.
    void Settle();
    void ApplyCursor();
    void ApplyIcon(int width, int height, std::span<const std::uint32_t> argb);
    // The picture's first pixel and the bytes from one row to the next.
    std::uint32_t* Pixels() const { return static_cast<std::uint32_t*>(m_picture->pixels); }
    std::size_t Pitch() const { return std::size_t(m_picture->pitch); }
    void PresentWhole();
    void Take(const SDL_Event& event, std::vector<InputEvent>& inputs);

    Library m_library;
    std::string m_name;
    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    ScreenView m_view;
    // The scaled picture, for a window surface of a format other than 32-bit XRGB.
    SurfacePtr m_staging;
    // Of the frame being composed: the window's surface, and where the
    // pixels go (that surface, or the staging one).
    SDL_Surface* m_target = nullptr;
    SDL_Surface* m_picture = nullptr;
    // The picture must be composed whole, border and all.
    bool m_lost = true;
    bool m_whole = false;
    std::vector<std::uint32_t> m_scratch;
    std::vector<SDL_Rect> m_updated;
    std::unique_ptr<SDL_Cursor, CursorDeleter> m_cursors[2];
    CursorShape m_cursor = CursorShape::Arrow;
    SdlBeep m_beep;
    POINT m_mouse{};
    bool m_shown = false;
    // When SDL last read the window system's input. A look that does not
    // wait, this soon after, takes only what SDL holds already: reading the
    // connection again costs a few system calls a frame, for input that
    // the next wait takes a moment later anyway.
    static constexpr Millis kPumpInterval = 2;
    Millis m_lastPump = 0;
    // Mutable: the const readers wait for it too.
    mutable std::thread m_showing;
    std::optional<std::string> m_pendingTitle;
    std::optional<Icon> m_pendingIcon;
    bool m_cursorPending = false;
};

}  // namespace plat
