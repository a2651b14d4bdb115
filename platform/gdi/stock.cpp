/*
 * Makes the permanent brushes, pens and one-pixel bitmap, and finds them again by index.
 * MakeStockSet registers the objects and hands the set back; the lookups read it from Gdi().stock,
 * so it must be stored there before they are called. Fonts are not in the set: GetStockObject
 * turns to GetStockFont for an index the set has no object for.
 */
#include "platform/gdi/internal/stock.h"

#include <memory>
#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/bitmap.h"
#include "platform/gdi/internal/brush.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/internal/pen.h"

namespace plat {
namespace {

void* PermanentBrush(std::optional<COLORREF> color)
{
    return RegisterHandle(std::make_unique<Brush>(color), true);
}

void* PermanentPen(bool visible, COLORREF color)
{
    return RegisterHandle(std::make_unique<Pen>(visible, color), true);
}

const StockSet& Stock() { return Gdi().stock; }

}  // namespace

StockSet MakeStockSet()
{
    StockSet set;
    set.objects[WHITE_BRUSH] = PermanentBrush(RGB(255, 255, 255));
    set.objects[LTGRAY_BRUSH] = PermanentBrush(RGB(192, 192, 192));
    set.objects[GRAY_BRUSH] = PermanentBrush(RGB(128, 128, 128));
    set.objects[DKGRAY_BRUSH] = PermanentBrush(RGB(64, 64, 64));
    set.objects[BLACK_BRUSH] = PermanentBrush(RGB(0, 0, 0));
    // A brush with no colour, unlike the pen below, which carries a colour but is marked not
    // visible.
    set.objects[NULL_BRUSH] = PermanentBrush(std::nullopt);
    set.objects[WHITE_PEN] = PermanentPen(true, RGB(255, 255, 255));
    set.objects[BLACK_PEN] = PermanentPen(true, RGB(0, 0, 0));
    set.objects[NULL_PEN] = PermanentPen(false, RGB(0, 0, 0));
    auto surface = std::make_shared<Surface>(1, 1, PixelFormat::Monochrome);
    set.defaultBitmap = static_cast<HBITMAP>(RegisterHandle(std::make_unique<Bitmap>(std::move(surface)), true));
    return set;
}

void* StockObject(int index)
{
    // The sign is tested first, as a negative index cast to size_t would become a huge number.
    if (index < 0 || std::size_t(index) >= Stock().objects.size())
        return nullptr;
    return Stock().objects[std::size_t(index)];
}

HBITMAP DefaultBitmap()
{
    return Stock().defaultBitmap;
}

const std::array<StockSelection, 4>& DcDefaults()
{
    std::array<StockSelection, 4>& defaults = Gdi().stock.dcDefaults;
    // Filled on the first call, with the first handle as the mark that it is done. It cannot be
    // filled in MakeStockSet, because these lookups read the set already in place. Each handle is
    // kept with its object, so the lookup is made once.
    if (!defaults[0].handle) {
        const std::array<void*, 4> handles{DefaultBitmap(), StockObject(WHITE_BRUSH), StockObject(BLACK_PEN),
                                           GetStockFont(SYSTEM_FONT)};
        for (std::size_t i = 0; i < handles.size(); ++i)
            defaults[i] = {handles[i], LookupGdiObject(handles[i])};
    }
    return defaults;
}

}  // namespace plat

HGDIOBJ GetStockObject(int index)
{
    if (HGDIOBJ object = plat::StockObject(index))
        return object;
    return plat::GetStockFont(index);
}
