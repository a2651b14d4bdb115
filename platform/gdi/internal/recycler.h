// What deleted DCs and bitmaps leave behind, kept for the next ones: the
// program makes and deletes both on every paint, and taking them from here
// costs no allocation. Pixel memory is kept only up to a byte budget and only
// for surfaces small enough that keeping one holds little: a full-screen
// bitmap made per erase goes straight back to the system.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/surface.h"

namespace plat {

class Bitmap;
class DeviceContext;

inline constexpr std::size_t kRecycledSurfaceBudget = std::size_t(4) << 20;
inline constexpr std::size_t kLargestRecycledSurface = std::size_t(1) << 20;
inline constexpr std::size_t kRecycledObjects = 64;

class Recycler {
public:
    Recycler();
    ~Recycler();
    Recycler(const Recycler&) = delete;
    Recycler& operator=(const Recycler&) = delete;

    // Null when none is kept. A DC comes released or holding its defaults
    // (the stock objects), a bitmap without a surface.
    std::unique_ptr<DeviceContext> TakeDC();
    std::unique_ptr<Bitmap> TakeBitmap();
    // A kept surface of that size and format, black as a new one; else null.
    std::shared_ptr<Surface> TakeSurface(int width, int height, PixelFormat format);

    void KeepDC(std::unique_ptr<DeviceContext> dc);
    // Keeps the bitmap's surface too, when no one else holds it and it fits.
    void KeepBitmap(std::unique_ptr<Bitmap> bitmap);

    // The kept DCs go, letting go of the stock objects they hold.
    void DropDCs();

    // The bytes of pixel memory kept.
    std::size_t SurfaceBytes() const { return m_surfaceBytes; }

private:
    void KeepSurface(std::shared_ptr<Surface> surface);

    std::vector<std::unique_ptr<DeviceContext>> m_dcs;
    std::vector<std::unique_ptr<Bitmap>> m_bitmaps;
    // Surfaces that pending transfers still read: a bitmap deleted before
    // what was copied from it is shown stays as it is until then.
    void ReleaseUnread();

    std::vector<std::shared_ptr<Surface>> m_surfaces;  // oldest first
    std::vector<std::shared_ptr<Surface>> m_read;
    std::size_t m_surfaceBytes = 0;
};

// The session's recycler; null outside a session, where deleted objects are
// simply freed.
Recycler* CurrentRecycler();

}  // namespace plat
