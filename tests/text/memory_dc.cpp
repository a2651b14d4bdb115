/*
 * Builds a memory DC around a bitmap filled with a background colour, and reads it back pixel by
 * pixel. The bitmap has to be selected before the fill, and the destructor selects the earlier one
 * back first, because a bitmap should not be deleted while a DC holds it. Finding the ink and
 * writing the PPM are left to helpers that fetch each pixel through a callback.
 */
#include "tests/text/memory_dc.h"

#include "platform/gdi/internal/font.h"
#include "tests/text/ink.h"

namespace text_test {

HGDIOBJ Restorable(HGDIOBJ previous)
{
    return previous ? previous : plat::GetStockFont(SYSTEM_FONT);
}

MemoryDC::MemoryDC(int width, int height, COLORREF background, int bitsPerPixel)
    : m_width(width),
      m_height(height),
      m_background(background),
      m_dc(CreateCompatibleDC(nullptr)),
      m_bitmap(CreateBitmap(width, height, 1, UINT(bitsPerPixel), nullptr)),
      m_previous(SelectObject(m_dc, m_bitmap))
{
    // The brush is needed for this one fill only, so it is deleted at once.
    HBRUSH brush = CreateSolidBrush(background);
    const RECT all{0, 0, width, height};
    FillRect(m_dc, &all, brush);
    DeleteObject(brush);
}

MemoryDC::~MemoryDC()
{
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

RECT MemoryDC::InkBounds() const
{
    return InkBoundsOf(RECT{0, 0, m_width, m_height}, [this](int x, int y) { return Inked(x, y); });
}

bool MemoryDC::SamePixels(const MemoryDC& other) const
{
    // The loops cover this object's width and height, so both DCs are expected to have the same
    // size.
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (GetPixel(m_dc, x, y) != GetPixel(other.m_dc, x, y)) {
                return false;
            }
        }
    }
    return true;
}

void MemoryDC::WritePpm(const std::string& path) const
{
    WritePpmOf(path, m_width, m_height, [this](int x, int y) { return GetPixel(m_dc, x, y); });
}

}  // namespace text_test
