// A memory image of a window's client area: controls draw into it and copy
// it to the window in one block transfer, so that a repaint never flickers.
#pragma once

#include "platform/base/types.h"

namespace plat {

class Offscreen {
public:
    Offscreen(HDC target, SIZE size);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    HDC Dc() const { return m_dc; }
    // Copies the image to the target, its top left at the point.
    void Show(POINT at = {0, 0}) const;

private:
    HDC m_target;
    SIZE m_size;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

}  // namespace plat
