#include "platform/gdi/internal/glyph_cache.h"

#include FT_SYNTHESIS_H

#include <cmath>
#include <cstring>

namespace plat {

namespace {

// A map node holds the key, the glyph and a link or two besides.
constexpr std::size_t kEntryBytes = sizeof(char32_t) + sizeof(Glyph) + 2 * sizeof(void*);

Glyph Render(FT_Face face, const GlyphStyle& style, char32_t character, bool mask)
{
    Glyph glyph;
    glyph.rendered = mask;
    // Control characters take no room and leave no ink.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
        return glyph;
    }
    // Light hinting snaps stems vertically only: crisp at dialog sizes
    // without distorting the letter shapes or the advance widths.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return glyph;
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Pos plain = slot->advance.x;
    if (style.oblique) {
        FT_GlyphSlot_Oblique(slot);
    }
    if (style.embolden) {
        FT_GlyphSlot_Embolden(slot);
    }
    // A scaled face scales the exact advance: the hinted one is already whole
    // pixels, and scaling it would round twice and leave the narrow letters
    // as wide as before. Emboldening adds its own widening either way.
    const FT_Pos own = style.widthScale == 1.0
                           ? plain
                           : FT_Pos(std::lround(double(slot->linearHoriAdvance) * style.widthScale / 1024.0));
    glyph.advance = int((own + slot->advance.x - plain + 32) >> 6);
    if (!mask || FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
        return glyph;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.rows = int(bitmap.rows);
    glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.rows));
    // A negative pitch stores the rows bottom-up from the start of the buffer.
    const std::ptrdiff_t pitch = bitmap.pitch;
    const unsigned char* top = pitch >= 0 ? bitmap.buffer : bitmap.buffer - pitch * (glyph.rows - 1);
    for (int row = 0; row < glyph.rows; ++row) {
        std::memcpy(&glyph.coverage[std::size_t(row) * std::size_t(glyph.width)], top + row * pitch,
                    std::size_t(glyph.width));
    }
    return glyph;
}

}  // namespace

void ApplyWidthScale(FT_Face face, const GlyphStyle& style)
{
    if (style.widthScale != 1.0) {
        // Applied after hinting, which stays vertical and so stays crisp.
        FT_Matrix matrix{FT_Fixed(std::lround(style.widthScale * 0x10000)), 0, 0, 0x10000};
        FT_Set_Transform(face, &matrix, nullptr);
    }
}

const Glyph* GlyphCache::Find(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

const Glyph& GlyphCache::Get(FT_Face face, char32_t character)
{
    auto found = m_glyphs.find(character);
    if (found == m_glyphs.end()) {
        found = m_glyphs.emplace(character, Render(face, m_style, character, true)).first;
        m_bytes += kEntryBytes + found->second.coverage.capacity();
    } else if (!found->second.rendered) {
        found->second = Render(face, m_style, character, true);
        m_bytes += found->second.coverage.capacity();
    }
    return found->second;
}

int GlyphCache::Advance(FT_Face face, char32_t character)
{
    auto found = m_glyphs.find(character);
    if (found == m_glyphs.end()) {
        found = m_glyphs.emplace(character, Render(face, m_style, character, false)).first;
        m_bytes += kEntryBytes;
    }
    return found->second.advance;
}

}  // namespace plat
