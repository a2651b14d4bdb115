/*
 * Saves the canvas as a binary PPM: a text header, then three bytes per pixel.
 */
#include "tests/text/canvas.h"

#include <fstream>

namespace text_test {

void Canvas::WritePpm(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << m_target.width << ' ' << m_target.height << "\n255\n";
    for (const std::uint32_t pixel : m_pixels) {
        // Each pixel holds red in bits 16-23, green in 8-15 and blue in 0-7, so 0x00CBBDA7 is
        // written as CB BD A7.
        const char rgb[3] = {char((pixel >> 16) & 0xFF), char((pixel >> 8) & 0xFF), char(pixel & 0xFF)};
        out.write(rgb, 3);
    }
}

}  // namespace text_test
