// Small helpers for drawing tests: owned DCs and bitmaps, and pixel reads
// straight from a bitmap's surface.
#pragma once

#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gdi_test {

// Ties DCs and bitmaps to C++ scopes, so a test that returns early at a failed ASSERT still
// releases them. Canvas joins the two owning pointers by selecting its bitmap into its own memory
// DC. Drawing goes through that DC, while reads go to the bitmap's surface, so a pixel check does
// not rest on GetPixel.
struct DcDeleter {
    void operator()(HDC__* hdc) const { DeleteDC(hdc); }
};
using UniqueDC = std::unique_ptr<HDC__, DcDeleter>;

struct ObjectDeleter {
    void operator()(void* object) const { DeleteObject(object); }
};
using UniqueBitmap = std::unique_ptr<HBITMAP__, ObjectDeleter>;

inline UniqueDC MemoryDC()
{
    return UniqueDC(CreateCompatibleDC(nullptr));
}

inline UniqueBitmap ColorBitmap(int width, int height)
{
    return UniqueBitmap(CreateBitmap(width, height, 1, 32, nullptr));
}

inline UniqueBitmap MonoBitmap(int width, int height)
{
    return UniqueBitmap(CreateBitmap(width, height, 1, 1, nullptr));
}

// A memory DC with a bitmap selected; the bitmap is deselected before both go.
class Canvas {
public:
    Canvas(UniqueBitmap bitmap) : m_bitmap(std::move(bitmap)), m_dc(MemoryDC())
    {
        m_previous = SelectObject(m_dc.get(), m_bitmap.get());
    }
    ~Canvas() { SelectObject(m_dc.get(), m_previous); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Canvas can be neither copied nor moved; returning it by value works because the temporary is
    // built directly in the caller's object.
    static Canvas Color(int width, int height) { return Canvas(ColorBitmap(width, height)); }
    static Canvas Mono(int width, int height) { return Canvas(MonoBitmap(width, height)); }

    HDC dc() const { return m_dc.get(); }
    HBITMAP bitmap() const { return m_bitmap.get(); }
    const plat::Surface& pixels() const { return *plat::GetBitmapSurface(m_bitmap.get()); }
    COLORREF at(int x, int y) const { return pixels().Color(x, y); }
    void Fill(COLORREF color) const
    {
        const RECT all{0, 0, pixels().Width(), pixels().Height()};
        // FillRect takes the brush as an argument and does not select it, so it can be deleted
        // right after.
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc(), &all, brush);
        DeleteObject(brush);
    }

private:
    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

}  // namespace gdi_test
