// Solid brushes, and the hollow brush that paints nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/internal/gdiobject.h"

namespace plat {

class Brush final : public GdiObject {
public:
    static constexpr HandleKind kKind = HandleKind::Brush;

    // No colour makes the hollow brush.
    explicit Brush(std::optional<COLORREF> color) : GdiObject(kKind), m_color(color) {}

    const std::optional<COLORREF>& Color() const { return m_color; }

private:
    std::optional<COLORREF> m_color;
};

}  // namespace plat
