// What the parts of the window system tell each other about a window's
// life and looks: its screen area changed, it is going away.
#pragma once

#include "platform/user/internal/window_object.h"

namespace plat {

// The screen rectangle must be composed again before the next wait.
void MarkScreenDirty(const RECT& screenRect);
// Composes the changed parts of the screen and presents them.
void ComposeScreen();
// Tells the display the title and icon of the dialog that shows, when they change.
void UpdateDesktopFace();

// Invalidates a window's client rectangle (null: all of it) and the visible
// children it covers, since a parent's painting is clipped only to itself.
void InvalidateWindow(Window& window, const RECT* clientRect, bool erase);
// Whether the window has an invalid area; the windows that have one are counted.
void SetInvalid(Window& window, bool invalid);
// The window must repaint all of itself and its frame.
void InvalidateAll(Window& window);

void KillWindowTimers(HWND hwnd);
// Focus, capture and drag drop whatever refers to a window being destroyed.
void ForgetInputWindow(HWND hwnd);
// Starts moving the window's top-level window with the mouse while the left button is held.
void BeginCaptionDrag(HWND hwnd);
// Runs the creation hooks for a new window; false when one refuses it.
bool RunCreateHooks(HWND hwnd, CREATESTRUCT& create);
// Places a top-level window at the top of the z-order, its owned windows above it.
void BringToTop(HWND hwnd);

}  // namespace plat
