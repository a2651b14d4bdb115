#pragma once

#include "tools/artgen/canvas.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace artgen {

// A TrueType face rendered to anti-aliased coverage masks.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The text at the given pixel size, its pen starting at x on the baseline. Hinting
    // snaps small letters to whole pixels; large ones read smoother without it.
    Mask Render(std::string_view text, int pixelSize, int x, int baseline, bool hinted) const;
    // The same text centred on centreX; the ink, not the advance, is centred.
    Mask RenderCentred(std::string_view text, int pixelSize, double centreX, int baseline, bool hinted) const;
    // The same text's outlines as SVG path data in pixels, unhinted, the ink centred on
    // centreX as RenderCentred centres it.
    std::string OutlineCentred(std::string_view text, int pixelSize, double centreX, double baseline) const;

private:
    struct Library;
    std::unique_ptr<Library> m_library;
};

}  // namespace artgen
