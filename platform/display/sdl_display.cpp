/*
 * Shows the logical screen in an SDL window and turns the window's events into input. A frame runs
 * from BeginFrame, which picks the surface to draw on, through Show and ShowBlack, which fill it,
 * to Present, which hands the changed rectangles to the window. ShowMeanwhile can bring the window
 * up on a thread of its own; until that thread is joined, titles, icons and cursors are held back,
 * and Settle joins it and applies them. m_lost records that the picture must be composed whole,
 * which BeginFrame passes on to its caller and, through m_whole, to Present.
 */
#include "platform/display/sdl_display.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <system_error>
#include <utility>

#include "platform/base/rect.h"
#include "platform/display/internal/screenshot.h"
#include "platform/display/internal/sdl_input.h"

namespace plat {

namespace {

// RECT holds right and bottom edges, SDL_Rect a width and height.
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

// m_scratch holds one row of the logical screen. Refit changes only the scale and the real size,
// so it never needs to grow.
SdlDisplay::SdlDisplay(std::string name, std::unique_ptr<SDL_Window, WindowDeleter> window, ScreenView view)
    : m_name(std::move(name)), m_window(std::move(window)), m_view(view),
      m_scratch(std::size_t(std::max<LONG>(view.Logical().cx, 1)))
{
}

// The thread uses the raw window pointer, and destroying a std::thread still joinable would end
// the program; so it is joined before the members go.
SdlDisplay::~SdlDisplay() { AwaitShowing(); }

void SdlDisplay::AwaitShowing() const
{
    if (m_showing.joinable())
        m_showing.join();
}

void SdlDisplay::ShowMeanwhile()
{
    // Set here rather than in the thread, which touches nothing but the window, so m_shown needs
    // no lock.
    m_shown = true;
    try {
        m_showing = std::thread([window = m_window.get()] {
            SDL_ShowWindow(window);
            SDL_RaiseWindow(window);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first frame shows the window.
        m_shown = false;
    }
}

void SdlDisplay::Settle()
{
    // Must come first: while the thread is joinable, SetTitle would only put the title back among
    // the pending.
    AwaitShowing();
    if (!m_shown) {
        m_shown = true;
        SDL_ShowWindow(m_window.get());
        SDL_RaiseWindow(m_window.get());
    }
    // The exchange moves the title into a local, so SetTitle can reset m_pendingTitle without
    // destroying the string it was given.
    if (const auto title = std::exchange(m_pendingTitle, std::nullopt))
        SetTitle(*title);
    if (const auto icon = std::exchange(m_pendingIcon, std::nullopt))
        ApplyIcon(icon->width, icon->height, icon->argb);
    if (std::exchange(m_cursorPending, false))
        ApplyCursor();
}

// The window shows its first frame once the desktop has shown it. A new size
// of the window (a new resolution, a window made larger) shows the same
// logical screen, centred at the largest scale that fits, composed whole again.
bool SdlDisplay::BeginFrame()
{
    Settle();
    // Cleared first, so that after a failed start Show, ShowBlack and Present do nothing.
    m_picture = nullptr;
    m_target = SDL_GetWindowSurface(m_window.get());
    if (!m_target)
        return false;
    if (m_target->w != m_view.Real().cx || m_target->h != m_view.Real().cy) {
        m_view.Refit({m_target->w, m_target->h});
        m_lost = true;
    }
    // Window and staging surfaces are never run-length encoded: their pixels
    // are written without locking.
    if (IsXrgb(*m_target)) {
        m_staging.reset();
        m_picture = m_target;
    } else {
        // Kept from frame to frame while the size holds, as Present copies only the changed parts
        // out of it.
        if (!m_staging || m_staging->w != m_target->w || m_staging->h != m_target->h)
            m_staging.reset(
                SDL_CreateRGBSurfaceWithFormat(0, m_target->w, m_target->h, 32, SDL_PIXELFORMAT_RGB888));
        m_picture = m_staging.get();
    }
    // Leaves before m_lost is taken, so the next frame that succeeds is still a whole one.
    if (!m_picture)
        return false;
    m_whole = std::exchange(m_lost, false);
    return m_whole;
}

void SdlDisplay::Show(const Surface& source, POINT origin, const RECT& area)
{
    if (m_picture)
        m_view.Show(source, origin, area, Pixels(), Pitch(), m_scratch.data());
}

void SdlDisplay::ShowBlack(const RECT& area)
{
    if (m_picture)
        m_view.Fill(area, 0, Pixels(), Pitch());
}

// The border black, the picture over it, and the whole window to the desktop.
void SdlDisplay::PresentWhole()
{
    // The border goes into the picture before the copy, so a staging surface holds it too.
    for (const RECT& band : m_view.Border()) {
        const SDL_Rect rect = ToSdl(band);
        SDL_FillRect(m_picture, &rect, 0);
    }
    if (m_picture != m_target)
        SDL_BlitSurface(m_picture, nullptr, m_target, nullptr);
    SDL_UpdateWindowSurface(m_window.get());
}

void SdlDisplay::Present(std::span<const RECT> changed)
{
    if (!m_picture)
        return;
    // A whole frame sends everything, whatever the list of changes says; the flag serves one
    // Present only.
    if (std::exchange(m_whole, false)) {
        PresentWhole();
        return;
    }
    m_updated.clear();
    for (const RECT& area : changed) {
        const RECT real = m_view.ToReal(area);
        if (IsEmpty(real))
            continue;
        m_updated.push_back(ToSdl(real));
        if (m_picture != m_target) {
            // SDL writes the clipped rectangle back into the destination, so a copy is passed and
            // the entry in m_updated stays as it was.
            SDL_Rect destination = m_updated.back();
            SDL_BlitSurface(m_picture, &m_updated.back(), m_target, &destination);
        }
    }
    if (!m_updated.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), m_updated.data(), int(m_updated.size()));
}

void SdlDisplay::Take(const SDL_Event& event, std::vector<InputEvent>& inputs)
{
    if (event.type == SDL_WINDOWEVENT) {
        // The window's surface still holds every pixel the desktop lost; a
        // new size makes a new surface, which the window system fills again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && m_shown && !m_lost)
            SDL_UpdateWindowSurface(m_window.get());
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_lost = true;
            // The old window surface is no longer valid after a size change; with both pointers
            // null, drawing stops until the next BeginFrame fetches the new one.
            m_target = m_picture = nullptr;
        }
    }
    if (std::optional<InputEvent> input = InputFromSdl(event, m_mouse)) {
        if (IsMouse(input->kind))
            input->point = m_view.ToLogical(input->point);
        inputs.push_back(std::move(*input));
    }
}

// Without a deadline this waits as long as it takes; with one already past it only polls. It
// returns once input has arrived, the time is up or the picture is lost. Events that yield no
// input do not end a real wait.
void SdlDisplay::Wait(std::optional<Millis> deadline, std::vector<InputEvent>& arrived)
{
    Settle();
    const std::size_t before = arrived.size();
    SDL_Event event;
    for (;;) {
        bool got = false;
        bool poll = false;
        bool looked = false;
        if (!deadline) {
            got = SDL_WaitEvent(&event) != 0;
            // Only a broken event system fails an endless wait; ending the run
            // beats spinning on it.
            if (!got) {
                arrived.emplace_back().kind = InputKind::Quit;
                return;
            }
        } else {
            // Read again on each pass, so time spent on events without input counts against the
            // deadline.
            const Millis now = Now();
            poll = *deadline <= now;
            // Polls that follow each other within kPumpInterval look only at events already
            // queued: SDL_PeepEvents does not pump the window system, which SDL_PollEvent may do.
            looked = poll && now - m_lastPump < kPumpInterval;
            if (looked)
                got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
            else
                got = poll ? SDL_PollEvent(&event) != 0
                           : SDL_WaitEventTimeout(&event, int(std::min<Millis>(*deadline - now, INT_MAX))) != 0;
        }
        if (!got) {
            // A mere look did not pump, so it must not put off the next real poll.
            if (!looked)
                m_lastPump = Now();
            return;
        }
        Take(event, arrived);
        // Everything else waiting is taken too, so a burst of events reaches the caller in one go.
        while (SDL_PollEvent(&event))
            Take(event, arrived);
        m_lastPump = Now();
        if (arrived.size() > before || poll || m_lost)
            return;
    }
}

void SdlDisplay::Beep()
{
    Settle();
    m_beep.Play();
}

void SdlDisplay::SetCursor(CursorShape shape)
{
    if (shape == m_cursor)
        return;
    m_cursor = shape;
    // A flag is enough, as m_cursor already holds the newest shape; of several changes made while
    // the window comes up, only the last is applied.
    m_cursorPending = m_showing.joinable();
    if (!m_cursorPending)
        ApplyCursor();
}

void SdlDisplay::ApplyCursor()
{
    // Slot 1 is the I-beam, slot 0 the arrow that stands for every other shape. Each is created at
    // first use and kept, since SDL goes on using the cursor after it is set.
    auto& cursor = m_cursors[m_cursor == CursorShape::IBeam ? 1 : 0];
    if (!cursor)
        cursor.reset(SDL_CreateSystemCursor(m_cursor == CursorShape::IBeam ? SDL_SYSTEM_CURSOR_IBEAM
                                                                           : SDL_SYSTEM_CURSOR_ARROW));
    if (cursor)
        SDL_SetCursor(cursor.get());
}

void SdlDisplay::SetTitle(const std::string& utf8)
{
    // Held until Settle, a later title replacing an earlier one. An empty title shows m_name
    // instead.
    if (m_showing.joinable()) {
        m_pendingTitle = utf8;
        return;
    }
    m_pendingTitle.reset();
    SDL_SetWindowTitle(m_window.get(), utf8.empty() ? m_name.c_str() : utf8.c_str());
}

void SdlDisplay::SetIcon(int width, int height, std::span<const std::uint32_t> argb)
{
    // Multiplied as std::size_t, since the product of two large ints could overflow.
    if (width <= 0 || height <= 0 || argb.size() < std::size_t(width) * std::size_t(height))
        return;
    if (m_showing.joinable()) {
        // The pixels are copied, because the caller's span need not outlive this call.
        m_pendingIcon = Icon{width, height, {argb.begin(), argb.end()}};
        return;
    }
    m_pendingIcon.reset();
    ApplyIcon(width, height, argb);
}

void SdlDisplay::ApplyIcon(int width, int height, std::span<const std::uint32_t> argb)
{
    // SDL reads the pixels only while it sets the icon.
    const SurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon)
        SDL_SetWindowIcon(m_window.get(), icon.get());
}

void SdlDisplay::SetClipboardText(const std::string& utf8)
{
    Settle();
    SDL_SetClipboardText(utf8.c_str());
}

std::string SdlDisplay::GetClipboardText() const
{
    AwaitShowing();
    // SDL hands over a string that must be freed with SDL_free, so the text is copied out first.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

// Each logical pixel as the window shows it; black where the window shows none.
bool SdlDisplay::WriteScreenshot(const std::string& path) const
{
    AwaitShowing();
    // The staging surface, when there is one, has the layout read below; the window's own surface
    // is used only if it passes IsXrgb.
    SDL_Surface* shown = m_staging ? m_staging.get() : SDL_GetWindowSurface(m_window.get());
    if (!shown || !m_shown || (!m_staging && !IsXrgb(*shown)))
        return false;
    const SIZE logical = m_view.Logical();
    Surface screen(int(logical.cx), int(logical.cy), PixelFormat::Xrgb32);
    const auto* pixels = static_cast<const std::byte*>(shown->pixels);
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            // The top left real pixel of each block stands for the whole: at scale 2 with origin
            // (0, 0), logical (3, 1) is read from (6, 2). A negative origin puts some blocks
            // outside the window, hence the test.
            const POINT at{m_view.Origin().x + x * m_view.Scale(), m_view.Origin().y + y * m_view.Scale()};
            if (at.x >= 0 && at.y >= 0 && at.x < shown->w && at.y < shown->h)
                screen.Row(y)[x] = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(at.y) *
                                                                                        std::size_t(shown->pitch))[at.x] &
                                   0xFFFFFFu;
        }
    return plat::WriteScreenshot(screen, path);
}

}  // namespace plat
