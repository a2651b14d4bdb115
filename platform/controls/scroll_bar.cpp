/*
 * Computes, draws and tracks a vertical scroll bar that has no window of its own. LayOutScrollBar
 * turns a bar rectangle and a range into rectangles, which ScrollPartAt uses for hit tests and
 * DrawScrollBar for painting, so both agree on where each part is. ScrollPress follows one mouse
 * press: Press starts it, Move and Repeat may produce steps while it lasts, and Release ends it.
 * The steps are returned to the caller as scroll codes with a position, and nothing is scrolled
 * here.
 */
#include "platform/controls/internal/scroll_bar.h"

#include <algorithm>

#include "platform/controls/internal/draw3d.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"

namespace plat {

namespace {

// In pixels. It is both the least thumb length and the shortest track that gets a thumb at all.
constexpr long long kSmallestThumb = 8;

LONG Height(const RECT& r) { return r.bottom - r.top; }

bool Enabled(const ScrollRange& range) { return range.last > 0; }

// The track's colour: between the button face and its highlight, as the
// classic dither of the two looks from afar.
COLORREF TrackColor()
{
    // Averages each channel by itself: 192 and 255 give 223.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    return RGB((GetRValue(face) + GetRValue(light)) / 2, (GetGValue(face) + GetGValue(light)) / 2,
               (GetBValue(face) + GetBValue(light)) / 2);
}

void DrawArrowButton(HDC hdc, const RECT& box, Arrow arrow, bool pressed, bool enabled)
{
    FillColor(hdc, box, GetSysColor(COLOR_BTNFACE));
    const RECT face = DrawEdge3d(hdc, box, pressed ? Edge::Pushed : Edge::Raised);
    // A pressed button moves its arrow one pixel right and down along with the sunken edge.
    DrawArrow(hdc, pressed ? Offset(face, 1, 1) : face, arrow, enabled);
}

}  // namespace

ScrollLayout LayOutScrollBar(const RECT& bar, const ScrollRange& range)
{
    ScrollLayout layout;
    // Square arrows, or halves of a bar too short for them.
    const LONG arrow = std::min<LONG>(bar.right - bar.left, Height(bar) / 2);
    layout.up = {bar.left, bar.top, bar.right, bar.top + arrow};
    layout.down = {bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    layout.track = {bar.left, layout.up.bottom, bar.right, layout.down.top};
    const long long track = Height(layout.track);
    // No thumb is set here, and the test also protects the code below: last is above 0 for the
    // division, and the track is long enough for the clamp's bounds to be in order.
    if (!Enabled(range) || track < kSmallestThumb)
        return layout;
    const long long total = std::max(range.total, 1LL);
    // The thumb is to the track as the page is to the total: a track of 100 with page 50 of 200
    // gives 25. A total below 1 was raised to 1, so this cannot divide by zero.
    const long long length = std::clamp(track * std::clamp(range.page, 0LL, total) / total, kSmallestThumb, track);
    const long long pos = std::clamp(range.pos, 0LL, range.last);
    // With a track of 100, a thumb of 25 and position 75 of 150, the thumb starts 75 * 75 / 150 =
    // 37 pixels down. At the last position it touches the end of the track.
    const LONG top = layout.track.top + LONG((track - length) * pos / range.last);
    layout.thumb = {bar.left, top, bar.right, top + LONG(length)};
    return layout;
}

ScrollPart ScrollPartAt(const ScrollLayout& layout, POINT point)
{
    if (Contains(layout.up, point))
        return ScrollPart::LineUp;
    if (Contains(layout.down, point))
        return ScrollPart::LineDown;
    // Tested before the track, because the thumb lies within it.
    if (Contains(layout.thumb, point))
        return ScrollPart::Thumb;
    // Without a thumb there is no above or below, so the track does not react.
    if (!Contains(layout.track, point) || layout.thumb.bottom <= layout.thumb.top)
        return ScrollPart::None;
    return point.y < layout.thumb.top ? ScrollPart::PageUp : ScrollPart::PageDown;
}

void DrawScrollBar(HDC hdc, const RECT& bar, const ScrollRange& range, ScrollPart pressed)
{
    const ScrollLayout layout = LayOutScrollBar(bar, range);
    const bool enabled = Enabled(range);
    // Painted from back to front: the track, then the held page area, then the thumb and the
    // buttons.
    FillColor(hdc, layout.track, TrackColor());
    const COLORREF held = GetSysColor(COLOR_BTNSHADOW);
    if (pressed == ScrollPart::PageUp)
        FillColor(hdc, {layout.track.left, layout.track.top, layout.track.right, layout.thumb.top}, held);
    if (pressed == ScrollPart::PageDown)
        FillColor(hdc, {layout.track.left, layout.thumb.bottom, layout.track.right, layout.track.bottom}, held);
    if (layout.thumb.bottom > layout.thumb.top) {
        FillColor(hdc, layout.thumb, GetSysColor(COLOR_BTNFACE));
        DrawEdge3d(hdc, layout.thumb, Edge::Raised);
    }
    DrawArrowButton(hdc, layout.up, Arrow::Up, pressed == ScrollPart::LineUp, enabled);
    DrawArrowButton(hdc, layout.down, Arrow::Down, pressed == ScrollPart::LineDown, enabled);
}

std::optional<ScrollPress::Step> ScrollPress::StepOf(ScrollPart part) const
{
    switch (part) {
    case ScrollPart::LineUp:
        return Step{SB_LINEUP, 0};
    case ScrollPart::LineDown:
        return Step{SB_LINEDOWN, 0};
    case ScrollPart::PageUp:
        return Step{SB_PAGEUP, 0};
    case ScrollPart::PageDown:
        return Step{SB_PAGEDOWN, 0};
    // The thumb has no step of its own on press or repeat; Move and Release report its position.
    default:
        return std::nullopt;
    }
}

std::optional<ScrollPress::Step> ScrollPress::Press(const ScrollLayout& layout, const ScrollRange& range, POINT point)
{
    const ScrollPart part = ScrollPartAt(layout, point);
    // A press that hits nothing leaves the state as it was.
    if (!Enabled(range) || part == ScrollPart::None)
        return std::nullopt;
    m_held = part;
    m_over = true;
    m_point = point;
    // The distance from the thumb's top to the pointer, which Move subtracts so that the thumb
    // does not jump when grabbed.
    m_grab = int(point.y - layout.thumb.top);
    // Lets Release report the current position even if the thumb was never moved.
    m_thumbPos = range.pos;
    return StepOf(part);
}

std::optional<ScrollPress::Step> ScrollPress::Move(const ScrollLayout& layout, const ScrollRange& range, POINT point)
{
    m_point = point;
    if (m_held != ScrollPart::Thumb) {
        // Leaving the held part does not end the press; coming back makes it count as over again.
        m_over = Active() && ScrollPartAt(layout, point) == m_held;
        return std::nullopt;
    }
    const long long free = Height(layout.track) - Height(layout.thumb);
    if (free <= 0)
        return std::nullopt;
    const long long offset = std::clamp<long long>(point.y - m_grab - layout.track.top, 0, free);
    // Adding half of free rounds to the nearest position: offset 37 of 75 with last 10 gives (370
    // + 37) / 75 = 5, where plain division gives 4. Both ends still map exactly to 0 and last.
    const long long pos = (offset * range.last + free / 2) / free;
    // Movement within the same position sends no further step.
    if (pos == m_thumbPos)
        return std::nullopt;
    m_thumbPos = pos;
    return Step{SB_THUMBTRACK, pos};
}

std::optional<ScrollPress::Step> ScrollPress::Repeat(const ScrollLayout& layout)
{
    if (!Repeats())
        return std::nullopt;
    // Tested anew with the layout passed in, since the thumb moves while the mouse rests. Paging
    // therefore pauses once the thumb reaches the pointer.
    m_over = ScrollPartAt(layout, m_point) == m_held;
    return m_over ? StepOf(m_held) : std::nullopt;
}

std::optional<ScrollPress::Step> ScrollPress::Release()
{
    // Must be read before m_held is cleared on the next line.
    const bool dragged = m_held == ScrollPart::Thumb;
    m_held = ScrollPart::None;
    m_over = false;
    if (dragged)
        return Step{SB_THUMBPOSITION, m_thumbPos};
    return std::nullopt;
}

}  // namespace plat
