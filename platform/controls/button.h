// The "BUTTON" window class: push buttons, default push buttons and
// owner-drawn buttons (drawn by the parent through WM_DRAWITEM).
#pragma once

#include "platform/base/types.h"
#include "platform/controls/internal/drawitem.h"
#include "platform/user/dialog.h"

inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;

// BM_GETSTATE bits.
inline constexpr LRESULT BST_PUSHED = 0x0004;
inline constexpr LRESULT BST_FOCUS = 0x0008;

// Notification code of WM_COMMAND.
inline constexpr WORD BN_CLICKED = 0;

// Registers the class; registering it again does nothing.
void RegisterButtonClass();
