// Pixel buffers that device contexts draw on: a bitmap's pixels, or (for the
// window system) a window's. Rows are 32-bit 0x00RRGGBB values; a monochrome
// surface holds only kPixelBlack (bit 0) and kPixelWhite (bit 1), so every
// raster operation runs on one pixel type and converts only between formats.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/color.h"
#include "platform/gdi/gdi.h"

namespace plat {

enum class PixelFormat { Monochrome, Xrgb32 };

class Surface {
public:
    // Width and height must be positive; the pixels start black.
    Surface(int width, int height, PixelFormat format);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelFormat Format() const { return m_format; }
    RECT Bounds() const { return {0, 0, m_width, m_height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::uint32_t* Row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    const std::uint32_t* Row(int y) const { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }

    // The pixels x0 to x1 of row y, for readers that only copy them on: a
    // pointer into the surface where the row is stored pixel by pixel, else
    // `scratch` (room for x1 - x0 pixels) filled with them.
    const std::uint32_t* ReadRow(int y, int x0, [[maybe_unused]] int x1, [[maybe_unused]] std::uint32_t* scratch) const
    {
        return Row(y) + x0;
    }

    // The pixel that stands for a colour here: the colour itself, or on a
    // monochrome surface the nearer of black and white.
    std::uint32_t Encode(COLORREF color) const
    {
        return m_format == PixelFormat::Monochrome ? ToMonoPixel(ToPixel(color)) : ToPixel(color);
    }

    // The pixel as a colour value, CLR_INVALID outside the surface.
    COLORREF Color(int x, int y) const;

    // What was drawn since the last TakeDamage, as one bounding rectangle, so
    // that whoever shows the surface copies only what changed.
    void AddDamage(const RECT& area);
    RECT TakeDamage();

private:
    int m_width;
    int m_height;
    PixelFormat m_format;
    std::vector<std::uint32_t> m_pixels;
    RECT m_damage{};
};

// Read-only access to a bitmap's pixels by handle, for tests and the window
// system; null when the handle is not a live bitmap.
const Surface* GetBitmapSurface(HBITMAP bitmap);

}  // namespace plat
