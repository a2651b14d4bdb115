// Who sets the cursor: the window under the mouse, asked with WM_SETCURSOR.
#pragma once

#include "platform/user/internal/hit_test.h"
#include "platform/user/internal/window_object.h"

namespace plat {

// Asks the window the mouse is over to set the cursor, for the mouse message
// about to be routed to it; over no window the screen shows the arrow.
void AskForCursor(const Hit& hit, UINT mouseMessage);

// DefWindowProc's WM_SETCURSOR: the parent first, then the class cursor over
// the client area and the arrow elsewhere.
LRESULT DefaultSetCursor(const Window& window, WPARAM wParam, LPARAM lParam);

}  // namespace plat
