/*
 * Collects drawing in a memory bitmap that Show copies to the target in one blit.
 */
#include "platform/controls/internal/offscreen.h"
#include "platform/gdi/gdi.h"

namespace plat {

Offscreen::Offscreen(HDC target, SIZE size)
    : m_target(target),
      m_size(size),
      m_dc(CreateCompatibleDC(target)),
      m_bitmap(CreateCompatibleBitmap(target, size.cx, size.cy)),
      m_previous(SelectObject(m_dc, m_bitmap))
{
}

Offscreen::~Offscreen()
{
    // A bitmap still selected into a device context cannot be deleted.
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void Offscreen::Show(POINT at) const { BitBlt(m_target, at.x, at.y, m_size.cx, m_size.cy, m_dc, 0, 0, SRCCOPY); }

}  // namespace plat
