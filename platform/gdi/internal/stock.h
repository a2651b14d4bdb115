// The stock objects: permanent, shared by every DC, never deleted.
#pragma once

#include <array>

#include "platform/base/types.h"

namespace plat {

// The stock brush or pen of a GetStockObject index, null for any other
// index (stock fonts come from GetStockFont).
void* StockObject(int index);
// The 1 x 1 monochrome bitmap every new memory DC starts with.
HBITMAP DefaultBitmap();

class GdiObject;

// An object every new DC starts with, already looked up: stock objects live
// as long as the session.
struct StockSelection {
    void* handle = nullptr;
    GdiObject* object = nullptr;
};

// The default bitmap, brush, pen and font, in that order.
const std::array<StockSelection, 4>& DcDefaults();

struct StockSet;
// Makes the session's stock objects.
StockSet MakeStockSet();

}  // namespace plat
