// The rich edit's answers to the keyboard and the mouse: caret moves and
// selection, copying, typing where the control is not read-only, dragging
// across the text, the wheel, and the scroll bar in its frame.
#pragma once

#include "platform/base/types.h"
#include "platform/controls/internal/richedit_state.h"

namespace plat {

void OnRichKeyDown(HWND hwnd, RichEdit& edit, UINT key);
void OnRichChar(HWND hwnd, RichEdit& edit, unsigned char c);
// The focus moves first, which may run the parent's code and even destroy the control.
void OnRichButtonDown(HWND hwnd, WPARAM keys, POINT point);
void OnRichMouseMove(HWND hwnd, RichEdit& edit, POINT point);
void OnRichButtonUp(HWND hwnd, RichEdit& edit);
// The mouse went to another window: whatever the button was doing ends.
void OnRichCaptureLost(HWND hwnd, RichEdit& edit);
void OnRichBarPress(HWND hwnd, RichEdit& edit, POINT screen);
void OnRichWheel(HWND hwnd, RichEdit& edit, int delta);
// False for a timer that is not the control's own.
bool OnRichTimer(HWND hwnd, RichEdit& edit, UINT_PTR id);

// WM_COPY, WM_CUT, WM_PASTE and WM_CLEAR.
void CopyRichSelection(const RichEdit& edit);
void CutRichSelection(HWND hwnd, RichEdit& edit);
void PasteIntoRich(HWND hwnd, RichEdit& edit);
void ClearRichSelection(HWND hwnd, RichEdit& edit);

}  // namespace plat
