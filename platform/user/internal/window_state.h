// The window manager's state of the one UI thread.
#pragma once

#include <bitset>
#include <vector>

#include "platform/base/types.h"

namespace plat {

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
};

WindowState& Windows();

}  // namespace plat
