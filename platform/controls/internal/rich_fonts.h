// The fonts a rich edit draws its runs in: one per character format, made
// the first time a format is asked for, with the advance of each byte
// measured the first time it is needed. A document keeps at most kMaxFonts
// of them: its layout holds on to each, so none can be let go while it
// lives, and past the bound a format takes the nearest font already made.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/types.h"
#include "platform/controls/internal/rtf_reader.h"
#include "platform/gdi/gdi_scope.h"

namespace plat::rich {

// The face of runs that name none.
inline constexpr const char* kDefaultFace = "Arial";
// Sizes are kept within what a text pane can show, in half-points.
inline constexpr int kSmallestHalfPoints = 2;
inline constexpr int kLargestHalfPoints = 288;
// Far more than a document written by hand has: each format costs a font
// and its table of widths.
inline constexpr std::size_t kMaxFonts = 256;

class RichFonts {
public:
    using FontId = std::size_t;

    RichFonts();
    ~RichFonts();
    RichFonts(const RichFonts&) = delete;
    RichFonts& operator=(const RichFonts&) = delete;

    // The font of the format; its colour plays no part.
    FontId Find(const rtf::CharFormat& format);
    HFONT Handle(FontId font) const { return m_fonts[font]->handle.get(); }
    int Ascent(FontId font) const { return m_fonts[font]->ascent; }
    int Descent(FontId font) const { return m_fonts[font]->descent; }
    int Width(FontId font, char c);
    // Forgets every font, as when the document they served is gone.
    void Clear();
    std::size_t Count() const { return m_fonts.size(); }

private:
    struct Font {
        OwnedGdi<HFONT> handle;
        int ascent = 0;
        int descent = 0;
        std::array<int, 256> widths;  // -1 until measured
    };
    using Key = std::tuple<std::string, int, bool, bool, bool>;

    FontId Nearest(const Key& key) const;

    HDC m_hdc;  // a memory DC to measure in
    std::vector<std::unique_ptr<Font>> m_fonts;
    std::map<Key, FontId> m_ids;
};

}  // namespace plat::rich
