// A vertical scroll bar of the classic look, for a window that draws one in
// its frame beside the client area: its parts, its drawing, and one press
// of the left button on it, which the window feeds with the mouse and its
// repeat timer and which answers the scroll steps to take.
#pragma once

#include <optional>

#include "platform/base/types.h"

namespace plat {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// What the bar shows: the position from 0 to last, and how much of the
// whole the page is. A last of 0 means everything shows: the bar is disabled.
struct ScrollRange {
    long long pos = 0;
    long long last = 0;
    long long page = 1;
    long long total = 1;
};

// The parts' rectangles; the thumb is empty on a disabled bar or a short one.
struct ScrollLayout {
    RECT up{};
    RECT down{};
    RECT track{};
    RECT thumb{};
};

ScrollLayout LayOutScrollBar(const RECT& bar, const ScrollRange& range);
ScrollPart ScrollPartAt(const ScrollLayout& layout, POINT point);
// Draws the bar with the pressed part shown held down.
void DrawScrollBar(HDC hdc, const RECT& bar, const ScrollRange& range, ScrollPart pressed);

// Delays of the repeat while an arrow or the track is held, in milliseconds.
inline constexpr UINT kScrollFirstRepeat = 400;
inline constexpr UINT kScrollRepeat = 100;

class ScrollPress {
public:
    // An SB_ code of WM_VSCROLL; pos goes with SB_THUMBTRACK and SB_THUMBPOSITION.
    struct Step {
        WORD code;
        long long pos;
    };

    bool Active() const { return m_held != ScrollPart::None; }
    bool Repeats() const { return m_held != ScrollPart::None && m_held != ScrollPart::Thumb; }
    // The held part while the mouse is over it (the thumb as long as it is dragged).
    ScrollPart Pressed() const { return m_over ? m_held : ScrollPart::None; }

    // Points are in the coordinates of the layout.
    std::optional<Step> Press(const ScrollLayout& layout, const ScrollRange& range, POINT point);
    std::optional<Step> Move(const ScrollLayout& layout, const ScrollRange& range, POINT point);
    // The repeat timer: the held arrow or track part steps again while the
    // mouse is over it; the track stops once the thumb reaches the mouse.
    std::optional<Step> Repeat(const ScrollLayout& layout);
    std::optional<Step> Release();

private:
    std::optional<Step> StepOf(ScrollPart part) const;

    ScrollPart m_held = ScrollPart::None;
    bool m_over = false;
    POINT m_point{};
    int m_grab = 0;  // from the thumb's top to the mouse
    long long m_thumbPos = 0;
};

}  // namespace plat
