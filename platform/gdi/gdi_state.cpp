#include "platform/gdi/gdi_state.h"

#include "platform/base/handles.h"
#include "platform/gdi/internal/stock.h"

namespace plat {

GdiState::GdiState() : stock(MakeStockSet()) {}

// The stock objects are permanent while the session runs, and go with it.
GdiState::~GdiState()
{
    recycler.DropDCs();
    for (void* object : stock.objects)
        ReleasePermanentHandle(object);
    ReleasePermanentHandle(stock.defaultBitmap);
    for (HFONT font : stockFonts)
        ReleasePermanentHandle(font);
}

}  // namespace plat
