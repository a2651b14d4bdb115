#include "platform/gdi/internal/dc.h"

#include <algorithm>

#include "platform/gdi/internal/bitmap.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/internal/stock.h"
#include "platform/gdi/surface_dc.h"

namespace plat {

DeviceContext::DeviceContext() : HandleObject(kKind), m_memory(true)
{
    Select(DefaultBitmap());
    SelectDefaults();
}

DeviceContext::DeviceContext(std::shared_ptr<Surface> surface, POINT origin, RECT clip)
    : HandleObject(kKind), m_memory(false), m_surface(std::move(surface)), m_origin(origin)
{
    m_clip.left = std::clamp<LONG>(clip.left, 0, m_surface->Width());
    m_clip.top = std::clamp<LONG>(clip.top, 0, m_surface->Height());
    m_clip.right = std::clamp<LONG>(clip.right, m_clip.left, m_surface->Width());
    m_clip.bottom = std::clamp<LONG>(clip.bottom, m_clip.top, m_surface->Height());
    SelectDefaults();
}

// Every DC starts with a stock brush, pen and font, so that whatever a
// caller selects it can select the previous object back and free its own.
void DeviceContext::SelectDefaults()
{
    Select(StockObject(WHITE_BRUSH));
    Select(StockObject(BLACK_PEN));
    Select(GetStockFont(SYSTEM_FONT));
}

DeviceContext::~DeviceContext()
{
    for (void* handle : m_selected) {
        if (GdiObject* object = LookupGdiObject(handle))
            object->RemoveSelection();
    }
}

std::size_t DeviceContext::Slot(HandleKind kind)
{
    switch (kind) {
    case HandleKind::Bitmap:
        return 0;
    case HandleKind::Brush:
        return 1;
    case HandleKind::Pen:
        return 2;
    default:
        return 3;
    }
}

void* DeviceContext::Select(void* handle)
{
    GdiObject* object = LookupGdiObject(handle);
    if (!object)
        return nullptr;
    void*& slot = m_selected[Slot(object->Kind())];
    void* const previous = slot;
    if (previous == handle)
        return previous;
    if (object->Kind() == HandleKind::Bitmap && !CanSelectBitmap(*object, handle))
        return nullptr;
    if (GdiObject* old = LookupGdiObject(previous))
        old->RemoveSelection();
    object->AddSelection();
    slot = handle;
    if (object->Kind() == HandleKind::Bitmap)
        Retarget(static_cast<const Bitmap&>(*object));
    return previous;
}

// Only memory DCs hold bitmaps, and a bitmap lives in one DC at a time;
// the stock bitmap is shared by all of them.
bool DeviceContext::CanSelectBitmap(const GdiObject& bitmap, const void* handle) const
{
    return m_memory && (bitmap.Selections() == 0 || IsPermanentHandle(handle));
}

void DeviceContext::Retarget(const Bitmap& bitmap)
{
    m_surface = bitmap.SharedSurface();
    m_clip = m_surface->Bounds();
}

HDC MakeSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip)
{
    if (!surface)
        return nullptr;
    return static_cast<HDC>(RegisterHandle(std::make_unique<DeviceContext>(std::move(surface), origin, clip)));
}

}  // namespace plat

HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc && !plat::LookupHandleAs<plat::DeviceContext>(hdc))
        return nullptr;
    return static_cast<HDC>(plat::RegisterHandle(std::make_unique<plat::DeviceContext>()));
}

BOOL DeleteDC(HDC hdc)
{
    if (!plat::LookupHandleAs<plat::DeviceContext>(hdc))
        return FALSE;
    plat::UnregisterHandle(hdc);
    return TRUE;
}
