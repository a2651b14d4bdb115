// Conversions between the API's colour values (0x00BBGGRR) and the pixels of
// surfaces (0x00RRGGBB; monochrome surfaces hold only black and white).
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace plat {

inline constexpr std::uint32_t kPixelBlack = 0x000000;
inline constexpr std::uint32_t kPixelWhite = 0xFFFFFF;

constexpr std::uint32_t ToPixel(COLORREF color)
{
    return (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8) | GetBValue(color);
}

constexpr COLORREF ToColorref(std::uint32_t pixel)
{
    return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
}

// The nearer of black and white: the summed channel distance and the
// Euclidean distance agree on it, and a tie cannot happen with whole channels.
constexpr std::uint32_t ToMonoPixel(std::uint32_t pixel)
{
    const unsigned sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum > 3 * 255 / 2 ? kPixelWhite : kPixelBlack;
}

}  // namespace plat
