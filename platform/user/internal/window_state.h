// The window manager's state of the one UI thread.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "platform/base/types.h"
#include "platform/display/display.h"

namespace plat {

// The system's cursors: each made on its first LoadCursor, the same handle
// for the rest of the session, released with it.
class SharedCursors {
public:
    SharedCursors() = default;
    ~SharedCursors();
    SharedCursors(const SharedCursors&) = delete;
    SharedCursors& operator=(const SharedCursors&) = delete;

    HCURSOR Of(CursorShape shape);
    // What the display shows for a cursor: the arrow for any but the I-beam.
    CursorShape ShapeOf(HCURSOR cursor) const;

private:
    std::array<HCURSOR, 2> m_handles{};  // by CursorShape
};

struct WindowState {
    std::vector<HWND> topLevels;  // z-order, topmost first
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
    bool appActive = true;
    POINT cursor{};
    WPARAM buttons = 0;  // MK_ flags of the mouse buttons held
    std::bitset<256> keys;  // virtual keys held
    // A top-level window being moved by its caption.
    HWND dragging = nullptr;
    POINT dragStart{};
    POINT dragOrigin{};
    SharedCursors cursors;
    HCURSOR shownCursor = nullptr;  // the one SetCursor set last
    // How many windows have an invalid area: with none, no message wait
    // walks the windows for one to paint.
    int invalidWindows = 0;
};

WindowState& Windows();

}  // namespace plat
