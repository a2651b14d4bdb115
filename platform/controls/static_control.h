// The "STATIC" window class: a text, aligned and word-wrapped, or a bitmap;
// painted with the colours its parent answers to WM_CTLCOLORSTATIC.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT STM_GETIMAGE = 0x0173;

// Image kinds of STM_SETIMAGE and STM_GETIMAGE.
inline constexpr WPARAM IMAGE_BITMAP = 0;

// The WM_COMMAND code of a static with SS_NOTIFY.
inline constexpr UINT STN_CLICKED = 0;

// Registers the class; registering again changes nothing.
void RegisterStaticClass();
