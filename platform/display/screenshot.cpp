/*
 * Saves a surface as a picture file whose format follows from the name: PNG for an ending of .png
 * in upper or lower case, BMP for the rest. The BMP, 24-bit and uncompressed, is built whole in
 * memory, with Put16 and Put32 appending the header fields low byte first, and then written at
 * once.
 */
#include "platform/display/internal/screenshot.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/display/png.h"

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
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, rounded up to 16.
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
    // A positive height in the header means bottom row first; each pixel goes out as blue, green,
    // red.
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
    file.close();
    return bool(file);
}

bool WriteScreenshot(const Surface& surface, const std::string& path)
{
    constexpr std::string_view kPng = ".png";
    // The length test keeps path.end() - 4 inside the string. Only the path's letters are lowered,
    // so kPng must stay lower case.
    const bool png = path.size() >= kPng.size() &&
                     std::equal(kPng.begin(), kPng.end(), path.end() - std::ptrdiff_t(kPng.size()),
                                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return png ? WritePng(surface, path) : WriteBmp(surface, path);
}

}  // namespace plat
