// The registry of window classes, found by name without regard to case.
#pragma once

#include <memory>

#include "platform/user/internal/window_object.h"

namespace plat {

// The class of that name or atom, or null.
std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name);

}  // namespace plat
