// What the dialog keys and the mnemonics share: the walk through a dialog's
// controls and the click of a button.
#pragma once

#include <functional>

#include "platform/base/types.h"

namespace plat {

// The control is shown and enabled by its own bits, so that a dialog not shown
// yet has its tab stops and mnemonics.
bool IsUsable(HWND control);

// The first of the dialog's controls after the given one (before it,
// backwards) that passes the test, going round and ending with the control
// itself; without a control, from the first (backwards: the last). Null if none passes.
HWND FindControl(HWND dialog, HWND control, bool backwards, const std::function<bool(HWND)>& test);

// The button's click, as its parent dialog receives it from the mouse.
void ClickButton(HWND dialog, HWND button);

// Presses the control whose mnemonic the character is, searching after the
// focused control; false when none has it.
bool PressMnemonic(HWND dialog, HWND focus, unsigned char character);

}  // namespace plat
