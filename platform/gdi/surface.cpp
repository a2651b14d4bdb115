#include "platform/gdi/surface.h"

#include "platform/base/rect.h"

namespace plat {

Surface::Surface(int width, int height, PixelFormat format)
    : m_width(width), m_height(height), m_format(format), m_pixels(std::size_t(width) * std::size_t(height), kPixelBlack)
{
}

COLORREF Surface::Color(int x, int y) const
{
    return Contains(x, y) ? ToColorref(Row(y)[x]) : CLR_INVALID;
}

void Surface::AddDamage(const RECT& area) { m_damage = Union(m_damage, area); }

RECT Surface::TakeDamage()
{
    const RECT damage = m_damage;
    m_damage = {};
    return damage;
}

}  // namespace plat
