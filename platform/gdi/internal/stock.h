// The stock objects: permanent, shared by every DC, never deleted.
#pragma once

#include "platform/base/types.h"

namespace plat {

// The stock brush or pen of a GetStockObject index, null for any other
// index (stock fonts come from GetStockFont).
void* StockObject(int index);
// The 1 x 1 monochrome bitmap every new memory DC starts with.
HBITMAP DefaultBitmap();

struct StockSet;
// Makes the session's stock objects.
StockSet MakeStockSet();

}  // namespace plat
