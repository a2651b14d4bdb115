// The modal result that ends a screen so that the other one follows.
#pragma once

#include "platform/user/dialog.h"

inline constexpr int IDSWITCH = IDABORT;
