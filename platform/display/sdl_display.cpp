#include "platform/display/sdl_display.h"

#include <algorithm>
#include <climits>

#include "platform/base/rect.h"
#include "platform/display/internal/screenshot.h"
#include "platform/display/internal/sdl_input.h"

namespace plat {

namespace {

SDL_Rect ToSdl(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// Surfaces laid out as the screen surface: 32 bits, 0x00RRGGBB.
bool IsXrgb(const SDL_Surface& surface)
{
    const SDL_PixelFormat& format = *surface.format;
    return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 && format.Bmask == 0xFF;
}

bool IsMouse(InputKind kind)
{
    return kind == InputKind::MouseMove || kind == InputKind::ButtonDown || kind == InputKind::ButtonUp ||
           kind == InputKind::Wheel;
}

}  // namespace

SdlDisplay::SdlDisplay(std::string name, std::unique_ptr<SDL_Window, WindowDeleter> window,
                       std::shared_ptr<Surface> screen, ScreenView view)
    : m_name(std::move(name)), m_window(std::move(window)), m_screen(std::move(screen)), m_view(view)
{
}

// The scaled copy goes straight into the window's pixels; a window of
// another format gets it through a staging surface that SDL converts.
void SdlDisplay::Copy(std::span<const RECT> areas)
{
    SDL_Surface* target = SDL_GetWindowSurface(m_window.get());
    if (!target)
        return;
    if (Refit(*target)) {
        ShowAll();
        return;
    }
    const bool direct = IsXrgb(*target);
    if (!direct && !m_staging)
        m_staging.reset(SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Surface* scaled = direct ? target : m_staging.get();
    if (!scaled || SDL_LockSurface(scaled) != 0)
        return;
    std::vector<SDL_Rect> copied;
    copied.reserve(areas.size());
    for (const RECT& area : areas) {
        const RECT real = m_view.ToReal(area);
        if (IsEmpty(real))
            continue;
        m_view.Copy(*m_screen, area, static_cast<std::uint32_t*>(scaled->pixels), std::size_t(scaled->pitch));
        copied.push_back(ToSdl(real));
    }
    SDL_UnlockSurface(scaled);
    if (!direct)
        for (SDL_Rect& rect : copied) {
            SDL_Rect destination = rect;
            SDL_BlitSurface(scaled, &rect, target, &destination);
        }
    if (!copied.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), copied.data(), int(copied.size()));
}

// A new resolution, or a window made larger: the same logical screen,
// centred at the largest scale that fits.
bool SdlDisplay::Refit(const SDL_Surface& target)
{
    if (target.w == m_view.Real().cx && target.h == m_view.Real().cy)
        return false;
    m_view.Refit({target.w, target.h});
    m_staging.reset();
    return true;
}

// The whole window again: the border black, the logical screen over it.
void SdlDisplay::ShowAll()
{
    if (SDL_Surface* target = SDL_GetWindowSurface(m_window.get())) {
        Refit(*target);
        std::vector<SDL_Rect> border;
        for (const RECT& band : m_view.Border()) {
            border.push_back(ToSdl(band));
            SDL_FillRect(target, &border.back(), 0);
        }
        if (!border.empty())
            SDL_UpdateWindowSurfaceRects(m_window.get(), border.data(), int(border.size()));
    }
    const RECT all = m_screen->Bounds();
    Copy({&all, 1});
}

// The window appears with its first picture, never as an empty black frame.
void SdlDisplay::Present(std::span<const RECT> changed)
{
    if (!m_shown) {
        m_shown = true;
        SDL_ShowWindow(m_window.get());
        SDL_RaiseWindow(m_window.get());
        ShowAll();
        return;
    }
    Copy(changed);
}

void SdlDisplay::Take(const SDL_Event& event, std::vector<InputEvent>& inputs)
{
    // The window system never hears of exposure or of a new size: the
    // screen surface holds every pixel, so the display shows it again itself.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        if (m_shown)
            ShowAll();
        return;
    }
    if (std::optional<InputEvent> input = InputFromSdl(event, m_mouse)) {
        if (IsMouse(input->kind))
            input->point = m_view.ToLogical(input->point);
        inputs.push_back(std::move(*input));
    }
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

void SdlDisplay::SetCursor(CursorShape shape)
{
    if (shape == m_cursor)
        return;
    m_cursor = shape;
    auto& cursor = m_cursors[shape == CursorShape::IBeam ? 1 : 0];
    if (!cursor)
        cursor.reset(SDL_CreateSystemCursor(shape == CursorShape::IBeam ? SDL_SYSTEM_CURSOR_IBEAM
                                                                        : SDL_SYSTEM_CURSOR_ARROW));
    if (cursor)
        SDL_SetCursor(cursor.get());
}

void SdlDisplay::SetTitle(const std::string& utf8)
{
    SDL_SetWindowTitle(m_window.get(), utf8.empty() ? m_name.c_str() : utf8.c_str());
}

void SdlDisplay::SetIcon(int width, int height, std::span<const std::uint32_t> argb)
{
    if (width <= 0 || height <= 0 || argb.size() < std::size_t(width) * std::size_t(height))
        return;
    // SDL reads the pixels only while it sets the icon.
    const SurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon)
        SDL_SetWindowIcon(m_window.get(), icon.get());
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
