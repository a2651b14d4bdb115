// A plain model of a surface for drawing tests: every pixel stored, each
// transfer done pixel by pixel, to compare the surfaces' pixels with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/gdi.h"

namespace gdi_test {

struct Model {
    int width;
    int height;
    bool mono;
    std::vector<std::uint32_t> pixels;

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

inline std::uint32_t Combine(DWORD rop, std::uint32_t dest, std::uint32_t source)
{
    switch (rop) {
    case SRCINVERT:
        return dest ^ source;
    case SRCAND:
        return dest & source;
    case SRCPAINT:
        return dest | source;
    default:
        return source;
    }
}

// BitBlt of the rectangle of dest from source's (sx, sy), with the source
// DC's background colour bk and the destination DC's colours bk and text for
// the conversions between monochrome and colour.
inline void ModelBlit(Model& dest, const RECT& rect, const Model& source, int sx, int sy, DWORD rop, COLORREF bk,
                      COLORREF text)
{
    const Model before = source;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            const LONG fx = sx + (x - rect.left);
            const LONG fy = sy + (y - rect.top);
            if (x < 0 || y < 0 || x >= dest.width || y >= dest.height || fx < 0 || fy < 0 || fx >= before.width ||
                fy >= before.height)
                continue;
            std::uint32_t in = before.at(int(fx), int(fy));
            if (before.mono && !dest.mono)
                in = in ? plat::ToPixel(bk) : plat::ToPixel(text);
            else if (!before.mono && dest.mono)
                in = in == plat::ToPixel(bk) ? plat::kPixelWhite : plat::kPixelBlack;
            dest.at(int(x), int(y)) = Combine(rop, dest.at(int(x), int(y)), in);
        }
    }
}

}  // namespace gdi_test
