// Pens: one pixel wide, solid or null.
#pragma once

#include "platform/gdi/internal/gdiobject.h"

namespace plat {

class Pen final : public GdiObject {
public:
    static constexpr HandleKind kKind = HandleKind::Pen;

    Pen(bool visible, COLORREF color) : GdiObject(kKind), m_visible(visible), m_color(color) {}

    bool Visible() const { return m_visible; }
    COLORREF Color() const { return m_color; }

private:
    bool m_visible;
    COLORREF m_color;
};

}  // namespace plat
