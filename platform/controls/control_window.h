// What every standard control class does the same way: its registration,
// and painting all of itself either on WM_PAINT or at once, the moment its
// state changes under the user's hand.
#pragma once

#include "platform/user/user.h"

namespace plat {

// Registers the class once; registering it again does nothing.
void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style);

// Answers WM_PAINT with draw(hdc).
template <class Draw>
void PaintControl(HWND hwnd, Draw draw)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    draw(hdc);
    EndPaint(hwnd, &ps);
}

// Draws a visible control now, without waiting for a paint.
template <class Draw>
void DrawControlNow(HWND hwnd, Draw draw)
{
    if (!IsWindowVisible(hwnd))
        return;
    const HDC hdc = GetDC(hwnd);
    draw(hdc);
    ReleaseDC(hwnd, hdc);
}

}  // namespace plat
