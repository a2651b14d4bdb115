// What every standard control class does the same way: its registration,
// and painting all of itself either on WM_PAINT or at once, the moment its
// state changes under the user's hand.
#pragma once

#include "platform/controls/internal/control_state.h"
#include "platform/user/user.h"

namespace plat {

// Registers the class once, with the system cursor of that name; registering
// it again does nothing.
void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, LPCSTR cursor = IDC_ARROW);

// The control's state for the message it handles: made at WM_NCCREATE, null
// before that.
template <class TState>
TState* StateFor(ControlStates<TState>& states, HWND hwnd, UINT message)
{
    if (message == WM_NCCREATE)
        return &states.Create(hwnd);
    return states.Find(hwnd);
}

// A press of the mouse takes the focus first. That may run the parent's code
// and even destroy the control: its state afterwards, null when it is gone.
template <class TState>
TState* FocusForPress(ControlStates<TState>& states, HWND hwnd)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    return IsWindow(hwnd) ? states.Find(hwnd) : nullptr;
}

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
