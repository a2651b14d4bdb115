// Registering a control's window class.
#pragma once

#include "platform/user/window.h"

namespace plat {

// Registers the class once; double-clicks arrive as WM_LBUTTONDBLCLK where
// the window system makes them.
void RegisterControlClass(LPCSTR name, WNDPROC proc);

}  // namespace plat
