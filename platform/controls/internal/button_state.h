// What a push button holds between its messages.
#pragma once

#include "platform/base/types.h"

namespace plat {

struct ButtonState {
    bool pushed = false;     // drawn pressed
    bool tracking = false;   // the left button went down on it and the mouse is captured
    bool spaceDown = false;  // Space went down while it had the focus
    HFONT font = nullptr;
};

}  // namespace plat
