// Bitmaps: a surface of pixels that a memory device context can draw on.
#pragma once

#include <memory>

#include "platform/gdi/internal/gdiobject.h"
#include "platform/gdi/surface.h"

namespace plat {

class Bitmap final : public GdiObject {
public:
    static constexpr HandleKind kKind = HandleKind::Bitmap;

    explicit Bitmap(std::shared_ptr<Surface> surface) : GdiObject(kKind), m_surface(std::move(surface)) {}

    Surface& Pixels() const { return *m_surface; }

    // For the recycler: a kept bitmap object gives up its surface and is
    // given another one when it is handed out again.
    std::shared_ptr<Surface> TakeSurface() { return std::move(m_surface); }
    void Adopt(std::shared_ptr<Surface> surface) { m_surface = std::move(surface); }

    int Describe(int size, void* buffer) const override;

private:
    std::shared_ptr<Surface> m_surface;
};

// A new bitmap of the given size (both positive, within the platform's
// limit) and format, black; null when it cannot be made.
HBITMAP NewBitmap(int width, int height, PixelFormat format);

// Gives a deleted bitmap's object and memory to the recycler.
void RecycleBitmap(std::unique_ptr<HandleObject> bitmap);

}  // namespace plat
