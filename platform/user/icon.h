// The object behind an icon handle: its size, its colour pixels and its
// transparency mask, as DrawIcon needs them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/handles.h"

namespace plat {

class Icon final : public HandleObject {
public:
    static constexpr HandleKind kKind = HandleKind::Icon;

    // pixels: height rows of width 0x00RRGGBB values, top row first;
    // transparent: one flag per pixel in the same order, set where the
    // icon's mask lets the background show.
    Icon(int width, int height, std::vector<std::uint32_t> pixels, std::vector<bool> transparent)
        : HandleObject(kKind), m_nWidth(width), m_nHeight(height), m_pixels(std::move(pixels)),
          m_transparent(std::move(transparent))
    {
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    std::uint32_t Pixel(int x, int y) const { return m_pixels[Index(x, y)]; }
    bool IsTransparent(int x, int y) const { return m_transparent[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_nWidth) + std::size_t(x); }

    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint32_t> m_pixels;
    std::vector<bool> m_transparent;
};

}  // namespace plat
