/*
 * Plays a scripted run for tests against a clock that moves only inside Wait. The builder methods
 * append steps to a queue, and each Wait handles the front one: it delivers a batch, changes the
 * real screen or spends part of a pause. Once the queue is empty, Wait lets time pass or delivers
 * Quit. Drawing goes into the logical screen, and also, scaled, into a second surface unless the
 * two would be identical.
 */
#include "platform/display/memory_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/base/rect.h"
#include "platform/display/internal/screenshot.h"

namespace plat {

namespace {

// A program that keeps waiting long after its run has ended would hang the
// test; stop it loudly instead.
constexpr int kMaxWaitsAfterEnd = 100000;
// Each idle poll moves the clock by one millisecond, so this is ten virtual seconds.
constexpr int kIdlePollsBeforeEnd = 10000;

InputEvent MouseEvent(InputKind kind, POINT point, MouseButton button = MouseButton::Left)
{
    InputEvent event;
    event.kind = kind;
    event.point = point;
    event.button = button;
    return event;
}

InputEvent KeyEvent(InputKind kind, UINT virtualKey)
{
    InputEvent event;
    event.kind = kind;
    event.virtualKey = virtualKey;
    return event;
}

InputEvent PlainEvent(InputKind kind)
{
    InputEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

namespace {

// Raises zero or negative sizes to 1, so that a surface is never made without pixels.
SIZE AtLeastOnePixel(SIZE size) { return {std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1)}; }

}  // namespace

// Members are initialised in the order of their declaration, and later ones rely on earlier ones:
// the view needs the logical size, and m_mirrors needs the view. While mirroring, m_shown is a 1
// by 1 placeholder that ShownPixels does not return. m_scratch holds one logical row.
MemoryDisplay::MemoryDisplay(SIZE screen, int scale)
    : m_screen(LogicalSize(AtLeastOnePixel(screen), scale).cx, LogicalSize(AtLeastOnePixel(screen), scale).cy,
               PixelFormat::Xrgb32),
      m_view({m_screen.Width(), m_screen.Height()}, AtLeastOnePixel(screen), scale),
      m_mirrors(m_view.Scale() == 1 && m_view.Real().cx == m_screen.Width() && m_view.Real().cy == m_screen.Height()),
      m_shown(m_mirrors ? 1 : m_view.Real().cx, m_mirrors ? 1 : m_view.Real().cy, PixelFormat::Xrgb32),
      m_scratch(std::size_t(m_screen.Width()))
{
}

MemoryDisplay& MemoryDisplay::Add(InputEvent event)
{
    // Outside a batch each event becomes a step of its own and so takes a wait of its own. The
    // script may be empty even while batching, if the open batch has already been delivered.
    auto* batch = m_script.empty() ? nullptr : std::get_if<std::vector<InputEvent>>(&m_script.back());
    if (m_batching && batch)
        batch->push_back(std::move(event));
    else
        m_script.emplace_back(std::vector<InputEvent>{std::move(event)});
    return *this;
}

MemoryDisplay& MemoryDisplay::BeginBatch()
{
    // An empty batch marks where this one starts, so it never joins the one before.
    m_script.emplace_back(std::vector<InputEvent>{});
    m_batching = true;
    return *this;
}

MemoryDisplay& MemoryDisplay::EndBatch()
{
    m_batching = false;
    return *this;
}

MemoryDisplay& MemoryDisplay::MoveMouse(POINT point) { return Add(MouseEvent(InputKind::MouseMove, point)); }
MemoryDisplay& MemoryDisplay::Press(POINT point, MouseButton button)
{
    return Add(MouseEvent(InputKind::ButtonDown, point, button));
}
MemoryDisplay& MemoryDisplay::Release(POINT point, MouseButton button)
{
    return Add(MouseEvent(InputKind::ButtonUp, point, button));
}
// Three events, which arrive in three waits unless a batch is open.
MemoryDisplay& MemoryDisplay::Click(POINT point, MouseButton button)
{
    return MoveMouse(point).Press(point, button).Release(point, button);
}
MemoryDisplay& MemoryDisplay::Wheel(POINT point, int delta)
{
    InputEvent event = MouseEvent(InputKind::Wheel, point);
    event.wheelDelta = delta;
    return Add(std::move(event));
}
MemoryDisplay& MemoryDisplay::KeyDown(UINT virtualKey) { return Add(KeyEvent(InputKind::KeyDown, virtualKey)); }
MemoryDisplay& MemoryDisplay::KeyUp(UINT virtualKey) { return Add(KeyEvent(InputKind::KeyUp, virtualKey)); }
MemoryDisplay& MemoryDisplay::Key(UINT virtualKey) { return KeyDown(virtualKey).KeyUp(virtualKey); }
MemoryDisplay& MemoryDisplay::Type(std::string utf8)
{
    InputEvent event = PlainEvent(InputKind::Text);
    event.text = std::move(utf8);
    return Add(std::move(event));
}
MemoryDisplay& MemoryDisplay::LoseFocus() { return Add(PlainEvent(InputKind::FocusLost)); }
MemoryDisplay& MemoryDisplay::GainFocus() { return Add(PlainEvent(InputKind::FocusGained)); }
MemoryDisplay& MemoryDisplay::ChangeResolution(SIZE screen)
{
    m_batching = false;
    m_script.emplace_back(Resolution{AtLeastOnePixel(screen)});
    return *this;
}

MemoryDisplay& MemoryDisplay::Pause(Millis duration)
{
    m_batching = false;
    // A pause of zero adds no step, which would use up a wait, but it still ends the batch.
    if (duration > 0)
        m_script.emplace_back(Delay{duration});
    return *this;
}

// The flag starts out true, so the first frame reports a lost picture; reading it clears it.
bool MemoryDisplay::BeginFrame() { return std::exchange(m_lost, false); }

RECT MemoryDisplay::Compose(const RECT& area)
{
    const RECT shown = Intersection(area, m_screen.Bounds());
    // Counted in 64 bits, because the sum grows over the whole run: an area of 10 by 20 inside the
    // screen adds 200.
    m_composed += std::int64_t(shown.right - shown.left) * (shown.bottom - shown.top);
    return shown;
}

// The logical screen keeps what the program drew, for the tests to read; the
// real one takes the pixels scaled straight from the source, as on the desktop.
void MemoryDisplay::Show(const Surface& source, POINT origin, const RECT& area)
{
    // Clipped to both the screen and the source, so that neither row access leaves its surface.
    // With the origin at x = 100, an area starting at 120 reads from source column 20.
    const RECT shown = Intersection(Compose(area), Offset(source.Bounds(), origin.x, origin.y));
    for (LONG y = shown.top; y < shown.bottom; ++y) {
        const std::uint32_t* from = source.ReadRow(int(y - origin.y), int(shown.left - origin.x),
                                                   int(shown.right - origin.x), m_scratch.data());
        std::copy(from, from + (shown.right - shown.left), m_screen.Row(int(y)) + shown.left);
    }
    // The stride is in bytes, four per pixel. The scratch row is free again here, since the loop
    // has copied what it needed.
    if (!m_mirrors)
        m_view.Show(source, origin, shown, m_shown.RowsAsPixels(0, m_shown.Height()), std::size_t(m_shown.Width()) * sizeof(std::uint32_t),
                m_scratch.data());
}

void MemoryDisplay::ShowBlack(const RECT& area)
{
    const RECT shown = Compose(area);
    for (LONG y = shown.top; y < shown.bottom; ++y)
        std::fill(m_screen.Row(int(y)) + shown.left, m_screen.Row(int(y)) + shown.right, 0u);
    if (!m_mirrors)
        m_view.Fill(shown, 0, m_shown.RowsAsPixels(0, m_shown.Height()), std::size_t(m_shown.Width()) * sizeof(std::uint32_t));
}

// Show and ShowBlack have already put the pixels in place, so only the call is counted.
void MemoryDisplay::Present(std::span<const RECT>) { ++m_presents; }

void MemoryDisplay::SetIcon(int width, int height, std::span<const std::uint32_t> argb)
{
    m_iconWidth = width;
    // Takes no more than the icon's area and no more than was given: 16 by 16 keeps 256 of 300
    // pixels, but all of 200.
    const std::size_t count = std::min<std::size_t>(argb.size(), std::size_t(width) * std::size_t(height));
    m_icon.assign(argb.begin(), argb.begin() + std::ptrdiff_t(count));
}

// Scripted positions are the real screen's, as the desktop gives them.
void MemoryDisplay::Deliver(std::vector<InputEvent>& events, std::vector<InputEvent>& arrived) const
{
    // Converted on delivery rather than when scripted, because a change of resolution in between
    // refits the view. The events are moved out, so the caller must discard the batch afterwards.
    for (InputEvent& event : events) {
        event.point = m_view.ToLogical(event.point);
        arrived.push_back(std::move(event));
    }
}

// Saves the logical screen, not the scaled one. The qualifier is needed because this member hides
// the free function of the same name.
bool MemoryDisplay::WriteScreenshot(const std::string& path) const { return plat::WriteScreenshot(m_screen, path); }

// Moves the clock toward limit: to the deadline if that comes first, by one
// millisecond on a poll (the time a program's polling loop spends).
void MemoryDisplay::Advance(std::optional<Millis> deadline, bool poll, Millis limit)
{
    // From 100 with a limit of 600, a deadline of 250 stops the clock at 250, no deadline takes it
    // to 600, and a poll to 101.
    Millis target = limit;
    if (poll)
        target = std::min(limit, m_now + 1);
    else if (deadline)
        target = std::min(limit, *deadline);
    // Keeps the clock from ever running backwards.
    m_now = std::max(m_now, target);
}

void MemoryDisplay::End(std::vector<InputEvent>& arrived)
{
    // Every wait that gets here delivers another Quit, so a program that misses one sees the next,
    // until the count runs out.
    m_ended = true;
    if (++m_waitsAfterEnd > kMaxWaitsAfterEnd) {
        std::fputs("memory display: the program keeps running after its run ended\n", stderr);
        std::abort();
    }
    arrived.push_back(PlainEvent(InputKind::Quit));
}

void MemoryDisplay::Wait(std::optional<Millis> deadline, std::vector<InputEvent>& arrived)
{
    const bool poll = deadline && *deadline <= m_now;
    if (!m_script.empty()) {
        // Idle polls count only in an unbroken row with the script empty.
        m_idlePolls = 0;
        if (auto* batch = std::get_if<std::vector<InputEvent>>(&m_script.front())) {
            Deliver(*batch, arrived);
            m_script.pop_front();
            return;
        }
        if (const auto* resolution = std::get_if<Resolution>(&m_script.front())) {
            // The same logical screen on the new one, black until the window
            // system shows it whole again, as a desktop's new window surface.
            m_view.Refit(resolution->screen);
            // The logical screen keeps its size while the real one changes, so the two need
            // separate images from now on.
            m_mirrors = false;
            m_shown = Surface(resolution->screen.cx, resolution->screen.cy, PixelFormat::Xrgb32);
            // Makes the next BeginFrame ask for the whole screen; this wait returns without input.
            m_lost = true;
            m_script.pop_front();
            return;
        }
        Delay& delay = std::get<Delay>(m_script.front());
        const Millis start = m_now;
        Advance(deadline, poll, m_now + delay.remaining);
        // A pause can span several waits: of 500 ms, a deadline 200 ms away uses 200, and the step
        // stays in front with 300 left.
        delay.remaining -= m_now - start;
        if (delay.remaining == 0)
            m_script.pop_front();
        return;
    }
    // A program that only polls ends its run when it next waits, or after
    // a while of polling with nothing left to deliver.
    if (!m_endAt && poll && m_idlePolls < kIdlePollsBeforeEnd) {
        ++m_idlePolls;
        ++m_now;
        return;
    }
    // The wait that brings the clock to the end time returns without input, so timers due then can
    // still run; the next wait delivers Quit.
    if (!m_endAt || m_now >= *m_endAt)
        End(arrived);
    else
        Advance(deadline, poll, *m_endAt);
}

}  // namespace plat
