// Filling with one colour, for the class library's solid fills.
#pragma once

#include "platform/base/types.h"

namespace plat {

// Fills the logical rectangle (right and bottom edges excluded) with the
// colour, whatever brush is selected; FALSE for an unknown DC.
BOOL FillSolid(HDC hdc, const RECT& rect, COLORREF color);

}  // namespace plat
