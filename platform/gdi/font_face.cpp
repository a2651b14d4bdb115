#include "platform/gdi/internal/font_face.h"

#include "platform/base/cp1252.h"
#include "platform/gdi/gdi_state.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// The cell height of a font made with height 0, as the system font's.
constexpr int kDefaultCellHeight = 16;
// Keeps a wild height from making glyph masks of many megabytes each.
constexpr int kMaxHeight = 400;

// Also takes the magnitude of the most negative height without overflow.
int Clamp(long long value) { return int(std::clamp(value, 1LL, static_cast<long long>(kMaxHeight))); }

}  // namespace

FontFace::FontFace(const FaceFile& file, SizeRequest size, GlyphStyle style)
    : m_library(Gdi().freetype)
{
    Open(file, size, style.widthScale);
    if (m_face) {
        m_glyphs.emplace(m_face, style);
    } else {
        Synthesize(size);
    }
}

FontFace::~FontFace()
{
    if (m_face) {
        FT_Done_Face(m_face);
    }
}

void FontFace::Open(const FaceFile& file, SizeRequest size, double widthScale)
{
    if (file.path.empty() || !m_library->Get() ||
        FT_New_Face(m_library->Get(), file.path.c_str(), file.index, &m_face) != 0) {
        m_face = nullptr;
        return;
    }
    if (!FT_IS_SCALABLE(m_face) || m_face->units_per_EM == 0) {
        FT_Done_Face(m_face);
        m_face = nullptr;
        return;
    }
    const double unitsPerEm = m_face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    // The cell is the face's Windows ascent and descent when it has them, the
    // ones its glyphs are designed to stay within.
    double ascender = os2 && os2->usWinAscent ? os2->usWinAscent : m_face->ascender;
    double descender = os2 && os2->usWinDescent ? os2->usWinDescent : -m_face->descender;
    if (ascender + descender <= 0) {
        ascender = unitsPerEm * 0.8;
        descender = unitsPerEm * 0.2;
    }

    double em = 0;
    if (size.height < 0) {
        // A character height: the cell grows outwards to whole pixels. For
        // the dialog font, "MS Sans Serif" 8 pt = 11 px in Liberation Sans
        // (2048 units, Windows ascent 1854, descent 434): 9.96 -> 10 and
        // 2.33 -> 3, a 13-pixel cell with 2 pixels of internal leading.
        em = Clamp(-static_cast<long long>(size.height));
        m_metrics.ascent = int(std::ceil(ascender * em / unitsPerEm));
        m_metrics.descent = int(std::ceil(descender * em / unitsPerEm));
    } else {
        // A cell height: exactly that many rows, split in the face's proportion.
        const int cell = Clamp(size.height == 0 ? kDefaultCellHeight : size.height);
        em = cell * unitsPerEm / (ascender + descender);
        m_metrics.ascent = int(std::lround(cell * ascender / (ascender + descender)));
        m_metrics.descent = cell - m_metrics.ascent;
    }
    FT_Set_Char_Size(m_face, 0, FT_F26Dot6(std::lround(em * 64)), 72, 72);

    const double scale = em / unitsPerEm;
    m_metrics.internalLeading = std::max(0, m_metrics.Height() - int(std::lround(em)));
    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA))) {
        // The line gap beyond the cell, less what the Windows metrics already add.
        const double extra = (ascender + descender) - (hhea->Ascender - hhea->Descender);
        m_metrics.externalLeading = std::max(0, int(std::lround((hhea->Line_Gap - extra) * scale)));
    }
    const double widthScaled = scale * widthScale;
    m_metrics.maxCharWidth = int(std::ceil(m_face->max_advance_width * widthScaled));
    // The face's own average character width, rounded; for Liberation Sans
    // at 11 px 1187 units of 2048 make 6.38, condensed for the dialog font
    // 5.87, so 6 either way: with the 13-pixel cell the dialog base units
    // 6 x 13. (The average of the 52 letters, 334 / 52 or condensed
    // 310 / 52, rounds to the same 6.)
    if (os2 && os2->xAvgCharWidth > 0) {
        m_metrics.aveCharWidth = int(std::lround(os2->xAvgCharWidth * widthScaled));
    } else {
        m_metrics.aveCharWidth = int(std::lround(em * widthScale / 2));
    }
    const int thickness = int(std::lround(m_face->underline_thickness * scale));
    m_metrics.lineThickness = std::clamp(thickness, 1, std::max(1, m_metrics.descent));
    const int underline = int(std::lround(-m_face->underline_position * scale));
    m_metrics.underlineOffset =
        std::clamp(underline, 1, std::max(1, m_metrics.descent - m_metrics.lineThickness));
    m_metrics.strikeOffset = std::max(1, int(std::lround(m_metrics.ascent * 0.3)));
}

void FontFace::Synthesize(SizeRequest size)
{
    // No font is installed at all: text still measures sensibly and draws
    // nothing rather than failing.
    const int cell = size.height < 0 ? Clamp(-static_cast<long long>(size.height)) * 6 / 5
                                     : Clamp(size.height ? size.height : kDefaultCellHeight);
    m_metrics.ascent = cell * 4 / 5;
    m_metrics.descent = cell - m_metrics.ascent;
    m_metrics.aveCharWidth = std::max(1, cell / 2);
    m_metrics.maxCharWidth = cell;
    m_blank.advance = m_metrics.aveCharWidth;
}

const Glyph& FontFace::GetGlyph(char32_t character)
{
    return m_glyphs ? m_glyphs->Get(character) : m_blank;
}

int FontFace::TextWidth(std::string_view text)
{
    int width = 0;
    for (const char byte : text) {
        width += GetGlyph(Cp1252ToUnicode(static_cast<unsigned char>(byte))).advance;
    }
    return width;
}

}  // namespace plat
