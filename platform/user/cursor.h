// The mouse pointer: the system's shared cursors, and the one shown. The
// window under the mouse sets it when it is sent WM_SETCURSOR.
#pragma once

#include "platform/base/types.h"

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);

// The system's cursor (instance null) of that name, the same handle on every
// call; null for a name the system has not, or for a program's own cursor.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Shows the cursor and returns the one shown before. The display shows the
// arrow for a handle that is no system cursor; null shows none, which the
// display cannot do, so it keeps the shape it has.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor set last, null before any.
HCURSOR GetCursor();
