// Messages between the skinned dialogs and the controls they dress.
#pragma once

#include "platform/base/types.h"
#include "platform/user/messages.h"

// Asks a skinned dialog for its background colour (both parameters 0); the
// result is the COLORREF. Raised buttons fade towards it when disabled.
inline constexpr UINT WM_GETBACKCOLOR = WM_USER + 71;
