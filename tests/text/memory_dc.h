// A memory DC holding a colour bitmap filled with one colour: the target of
// the tests that draw through the public calls.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"

#include <string>

namespace text_test {

class MemoryDC {
public:
    MemoryDC(int width, int height, COLORREF background, int bitsPerPixel = 32);
    ~MemoryDC();
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC Get() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF Background() const { return m_background; }
    bool Inked(int x, int y) const { return GetPixel(m_dc, x, y) != m_background; }
    // The smallest rectangle holding every pixel that is not the background.
    RECT InkBounds() const;
    bool SamePixels(const MemoryDC& other) const;
    // A binary PPM, for looking at a rendering.
    void WritePpm(const std::string& path) const;

private:
    int m_width;
    int m_height;
    COLORREF m_background;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

// What to select back after a font: the previous font, or the system font
// where a DC reported none, so that the font is free to be deleted.
HGDIOBJ Restorable(HGDIOBJ previous);

// Selects a font for one scope and deletes it after.
class ScopedFont {
public:
    ScopedFont(HDC dc, const LOGFONT& logFont)
        : m_dc(dc), m_font(CreateFontIndirect(&logFont)), m_previous(SelectObject(dc, m_font))
    {
    }
    ~ScopedFont()
    {
        SelectObject(m_dc, Restorable(m_previous));
        DeleteObject(m_font);
    }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

    HFONT Get() const { return m_font; }

private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_previous;
};

}  // namespace text_test
