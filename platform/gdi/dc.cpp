/*
 * Holds the drawing state of a device context and moves it between two roles: a memory DC draws on
 * its selected bitmap, a surface DC on a surface it shares ownership of. Selected objects sit in
 * four slots and carry a count of their selections, which Release gives back before a DC changes
 * role or dies. Creation takes a DC object, recycled or new, gives it its role and then registers
 * it; deletion unregisters it and offers it to the recycler.
 */
#include "platform/gdi/internal/dc.h"

#include <algorithm>

#include "platform/gdi/internal/bitmap.h"
#include "platform/gdi/internal/recycler.h"
#include "platform/gdi/internal/stock.h"
#include "platform/gdi/surface_dc.h"

namespace plat {

DeviceContext::DeviceContext() : HandleObject(kKind) { BecomeMemory(); }

DeviceContext::DeviceContext(std::shared_ptr<Surface> surface, POINT origin, RECT clip) : HandleObject(kKind)
{
    BecomeSurfaceDC(std::move(surface), origin, clip);
}

DeviceContext::~DeviceContext() { Release(); }

void DeviceContext::BecomeMemory()
{
    ResetAttributes();
    m_origin = {0, 0};
    // A recycled memory DC with the stock objects still selected needs no more than the resets
    // above; its selection counts, target and clip already fit.
    if (HoldsDefaults())
        return;
    Release();
    m_memory = true;
    SelectDefaults(true);
}

void DeviceContext::BecomeSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip)
{
    // Must come first: Release also clears the target, the held surface and the clip that are set
    // below.
    Release();
    ResetAttributes();
    m_memory = false;
    m_held = std::move(surface);
    m_target = m_held.get();
    m_origin = origin;
    // The clip is kept within the surface. Right and bottom are clamped from the left and top just
    // found, so an inverted rectangle comes out empty: left 50 and right 20 on a surface 100 wide
    // give 50 and 50.
    m_clip.left = std::clamp<LONG>(clip.left, 0, m_target->Width());
    m_clip.top = std::clamp<LONG>(clip.top, 0, m_target->Height());
    m_clip.right = std::clamp<LONG>(clip.right, m_clip.left, m_target->Width());
    m_clip.bottom = std::clamp<LONG>(clip.bottom, m_clip.top, m_target->Height());
    SelectDefaults(false);
}

void DeviceContext::ResetAttributes()
{
    bkColor = RGB(255, 255, 255);
    textColor = RGB(0, 0, 0);
    bkMode = OPAQUE;
    position = {0, 0};
}

// Every DC starts with a stock brush, pen and font (and a memory DC with the
// stock bitmap), so that whatever a caller selects it can select the
// previous object back and free its own.
void DeviceContext::SelectDefaults(bool withBitmap)
{
    const std::array<StockSelection, 4>& defaults = DcDefaults();
    // The defaults stand in the order of Slot, bitmap first; a surface DC skips entry 0, which
    // CanSelectBitmap would refuse.
    for (std::size_t i = withBitmap ? 0 : 1; i < defaults.size(); ++i)
        Select(defaults[i].handle, *defaults[i].object);
}

bool DeviceContext::HoldsDefaults() const
{
    if (!m_memory || m_held)
        return false;
    const std::array<StockSelection, 4>& defaults = DcDefaults();
    for (std::size_t i = 0; i < defaults.size(); ++i)
        if (m_selected[i] != defaults[i].handle)
            return false;
    return true;
}

void DeviceContext::Release()
{
    for (GdiObject*& object : m_objects) {
        // A slot may be empty, as the bitmap's is in a surface DC.
        if (object)
            object->RemoveSelection();
        object = nullptr;
    }
    m_selected = {};
    m_target = nullptr;
    m_held.reset();
    m_clip = {};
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
    return object ? Select(handle, *object) : nullptr;
}

void* DeviceContext::Select(void* handle, GdiObject& object)
{
    const std::size_t slot = Slot(object.Kind());
    void* const previous = m_selected[slot];
    // Has to precede the bitmap check: a bitmap already selected here counts as in use and would
    // be refused.
    if (previous == handle)
        return previous;
    // A refusal comes before any change, so the old bitmap stays selected and counted.
    if (object.Kind() == HandleKind::Bitmap && !CanSelectBitmap(object, handle))
        return nullptr;
    if (m_objects[slot])
        m_objects[slot]->RemoveSelection();
    object.AddSelection();
    m_selected[slot] = handle;
    m_objects[slot] = &object;
    if (object.Kind() == HandleKind::Bitmap)
        Retarget(static_cast<const Bitmap&>(object));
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
    // The target is a plain pointer into the bitmap, and the clip opens to the whole of it,
    // replacing that of the previous bitmap.
    m_target = &bitmap.Pixels();
    m_clip = m_target->Bounds();
}

namespace {

// A DC object from the recycler when it keeps one, else a new one.
std::unique_ptr<DeviceContext> ReusedDC()
{
    Recycler* recycler = CurrentRecycler();
    std::unique_ptr<DeviceContext> dc = recycler ? recycler->TakeDC() : nullptr;
    return dc ? std::move(dc) : std::make_unique<DeviceContext>();
}

}  // namespace

HDC MakeSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip)
{
    if (!surface)
        return nullptr;
    std::unique_ptr<DeviceContext> dc = ReusedDC();
    dc->BecomeSurfaceDC(std::move(surface), origin, clip);
    return static_cast<HDC>(RegisterHandle(std::move(dc)));
}

}  // namespace plat

HDC CreateCompatibleDC(HDC hdc)
{
    // A null handle is accepted, any other must name a DC; nothing is read from that DC.
    if (hdc && !plat::LookupHandleAs<plat::DeviceContext>(hdc))
        return nullptr;
    std::unique_ptr<plat::DeviceContext> dc = plat::ReusedDC();
    dc->BecomeMemory();
    return static_cast<HDC>(plat::RegisterHandle(std::move(dc)));
}

BOOL DeleteDC(HDC hdc)
{
    if (!plat::LookupHandleAs<plat::DeviceContext>(hdc))
        return FALSE;
    std::unique_ptr<plat::HandleObject> object = plat::UnregisterHandle(hdc);
    // The kind was checked above, so the downcast holds. Without a recycler the DC is destroyed on
    // return, and its destructor gives back the selections.
    std::unique_ptr<plat::DeviceContext> dc(static_cast<plat::DeviceContext*>(object.release()));
    if (plat::Recycler* recycler = plat::CurrentRecycler())
        recycler->KeepDC(std::move(dc));
    return TRUE;
}
