#include "platform/display/screenshot.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace plat {

namespace {

void Put16(std::vector<char>& out, std::uint32_t value)
{
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

void Put32(std::vector<char>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

bool WriteBmp(const Surface& surface, const std::string& path)
{
    const std::uint32_t width = std::uint32_t(surface.Width());
    const std::uint32_t height = std::uint32_t(surface.Height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    constexpr std::uint32_t kHeaderBytes = 14 + 40;

    std::vector<char> out;
    out.reserve(kHeaderBytes + rowBytes * height);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaderBytes + rowBytes * height);
    Put32(out, 0);
    Put32(out, kHeaderBytes);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, rowBytes * height);
    Put32(out, 3780);  // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const std::uint32_t* row = surface.Row(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(char(row[x] & 0xFF));
            out.push_back(char((row[x] >> 8) & 0xFF));
            out.push_back(char((row[x] >> 16) & 0xFF));
        }
        out.resize(out.size() + (rowBytes - width * 3), 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

}  // namespace plat
