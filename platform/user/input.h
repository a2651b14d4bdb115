// Keyboard focus, mouse capture, the cursor, and finding windows by point.
#pragma once

#include "platform/base/types.h"
#include "platform/base/virtual_keys.h"

// The window that had the focus before (null if none, or if hwnd cannot take it).
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Sends every mouse message to the window until released; returns the previous capture.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL GetCursorPos(LPPOINT point);
// Held state in the high bit, for the keys and mouse buttons.
short GetKeyState(int virtualKey);

// The deepest visible window under the screen point that does not answer
// HTTRANSPARENT, skipping disabled children as the mouse does; null if none.
HWND WindowFromPoint(POINT point);
