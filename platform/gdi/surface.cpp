#include "platform/gdi/surface.h"

#include <algorithm>

namespace plat {

Surface::Surface(int width, int height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format), m_pixels(std::size_t(width) * std::size_t(height), kPixelBlack)
{
}

COLORREF Surface::Color(int x, int y) const
{
    return Contains(x, y) ? ToColorref(Row(y)[x]) : CLR_INVALID;
}

void Surface::AddDamage(const RECT& area)
{
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    if (m_damage.left >= m_damage.right) {
        m_damage = area;
        return;
    }
    m_damage.left = std::min(m_damage.left, area.left);
    m_damage.top = std::min(m_damage.top, area.top);
    m_damage.right = std::max(m_damage.right, area.right);
    m_damage.bottom = std::max(m_damage.bottom, area.bottom);
}

RECT Surface::TakeDamage()
{
    const RECT damage = m_damage;
    m_damage = {};
    return damage;
}

}  // namespace plat
