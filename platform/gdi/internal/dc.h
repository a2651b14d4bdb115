// Device contexts. A DC draws onto a surface through an origin and a clip
// rectangle:
//   - surface: the pixels drawn on (the selected bitmap's for a memory DC,
//     a window's for the window system's DCs);
//   - origin: where the DC's logical point (0, 0) lies, in surface
//     coordinates;
//   - clip: the part of the surface the DC may touch, in surface
//     coordinates, always inside the surface. Drawing outside it is cut
//     off; reading outside it finds nothing (blit sources included).
// Memory DCs have origin (0, 0) and clip to their bitmap; selecting another
// bitmap retargets them. The window system makes its DCs with MakeSurfaceDC.
#pragma once

#include <array>
#include <memory>

#include "platform/base/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/gdiobject.h"
#include "platform/gdi/surface.h"

namespace plat {

class Bitmap;

class DeviceContext final : public HandleObject {
public:
    static constexpr HandleKind kKind = HandleKind::DC;

    // A memory DC with the stock 1 x 1 monochrome bitmap selected.
    DeviceContext();
    // A DC on someone else's surface; it cannot select bitmaps.
    DeviceContext(std::shared_ptr<Surface> surface, POINT origin, RECT clip);
    // Releases its selections; the objects themselves stay alive.
    ~DeviceContext() override;

    // A DC taken back for reuse becomes one of the two kinds above, exactly
    // as a new one would be.
    void BecomeMemory();
    void BecomeSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip);
    // Lets go of its selections and surface, as a deleted DC must.
    void Release();
    // Whether it is a memory DC with every default selected, as a paint that
    // selects its objects back leaves it: it may then be kept holding them,
    // and made a memory DC again selects nothing.
    bool HoldsDefaults() const;

    Surface& Target() const { return *m_target; }
    POINT Origin() const { return m_origin; }
    const RECT& Clip() const { return m_clip; }
    // The format of bitmaps made compatible with this DC.
    bool IsMemory() const { return m_memory; }
    PixelFormat CompatibleFormat() const { return m_memory ? m_target->Format() : PixelFormat::Xrgb32; }

    // The selected object of a kind (Bitmap, Brush, Pen or Font; null if none).
    void* Selected(HandleKind kind) const { return m_selected[Slot(kind)]; }
    // Selects a live object; returns the previous one of its kind, or null
    // (and changes nothing) when the object cannot be selected here.
    void* Select(void* handle);
    // The same for an object already looked up.
    void* Select(void* handle, GdiObject& object);

    // The state the attribute calls read and set; position is MoveToEx's.
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    POINT position{0, 0};

private:
    static std::size_t Slot(HandleKind kind);
    void ResetAttributes();
    void SelectDefaults(bool withBitmap);
    bool CanSelectBitmap(const GdiObject& bitmap, const void* handle) const;
    void Retarget(const Bitmap& bitmap);

    bool m_memory = true;
    // The surface drawn on: the selected bitmap's, which lives while it is
    // selected, or the one a DC on someone else's surface holds.
    Surface* m_target = nullptr;
    std::shared_ptr<Surface> m_held;
    POINT m_origin{0, 0};
    RECT m_clip{};
    std::array<void*, 4> m_selected{};
    // The selected objects themselves: an object cannot be deleted while it
    // is selected, so these stay good without a lookup.
    std::array<GdiObject*, 4> m_objects{};
};

}  // namespace plat
