// Rendered glyphs of one face at one size: 8-bit coverage masks, made once
// per character and kept for the life of the face, whether FreeType's face
// is open or not.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat {

struct Glyph {
    int left = 0;     // from the pen position to the mask's first column
    int top = 0;      // from the baseline up to the mask's first row
    int width = 0;    // mask columns
    int rows = 0;     // mask rows
    int advance = 0;  // whole pixels to the next pen position
    std::vector<std::uint8_t> coverage;  // rows * width, 0 = none, 255 = full
    bool rendered = false;  // the mask is made (else only the advance is known)
};

struct GlyphStyle {
    bool embolden = false;    // the face has no bold of its own
    bool oblique = false;     // the face has no italic of its own
    double widthScale = 1.0;  // horizontal condensing or widening
};

class GlyphCache {
public:
    explicit GlyphCache(GlyphStyle style) : m_style(style) {}

    // The glyph made so far, with or without its mask; null when none is.
    const Glyph* Find(char32_t character) const;
    // The glyph with its mask, rendered from the face when it has none yet;
    // it stays valid until the cache is destroyed.
    const Glyph& Get(FT_Face face, char32_t character);
    // Its advance alone, for measuring: no mask is made for it.
    int Advance(FT_Face face, char32_t character);
    // The memory the glyphs take, roughly: their masks and their entries.
    std::size_t Bytes() const { return m_bytes; }

private:
    GlyphStyle m_style;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::size_t m_bytes = 0;
};

// Sets the face's transform for the width scale: the face must draw for one
// cache alone.
void ApplyWidthScale(FT_Face face, const GlyphStyle& style);

}  // namespace plat
