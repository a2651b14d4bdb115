#include "platform/gdi/internal/font_face.h"

#include "platform/base/cp1252.h"
#include "platform/gdi/gdi_state.h"

#include FT_ADVANCES_H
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

// The file's own metrics; the letters only when asked, for a substitute.
DesignMetrics ReadDesign(FT_Face face, bool withLetters)
{
    DesignMetrics design;
    design.unitsPerEm = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The cell is the face's OS/2 clipping ascent and descent when it has them, the
    // ones its glyphs are designed to stay within.
    design.ascent = os2 && os2->usWinAscent ? os2->usWinAscent : face->ascender;
    design.descent = os2 && os2->usWinDescent ? os2->usWinDescent : -face->descender;
    if (design.ascent + design.descent <= 0) {
        design.ascent = design.unitsPerEm * 4 / 5;
        design.descent = design.unitsPerEm - design.ascent;
    }
    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        // The line gap beyond the cell, less what the OS/2 clipping metrics already add.
        const int extra = (design.ascent + design.descent) - (hhea->Ascender - hhea->Descender);
        design.lineGap = hhea->Line_Gap - extra;
    }
    design.averageWidth = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : 0;
    design.maxAdvance = face->max_advance_width;
    design.underlinePosition = face->underline_position;
    design.underlineThickness = face->underline_thickness;
    if (withLetters) {
        for (const char* letters : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"}) {
            for (const char* c = letters; *c; ++c) {
                FT_Fixed advance = 0;
                FT_Get_Advance(face, FT_Get_Char_Index(face, FT_ULong(*c)), FT_LOAD_NO_SCALE, &advance);
                design.letterWidths += int(advance);
            }
        }
    }
    return design;
}

// The cell and widths of the design at the size, into metrics; returns the
// em size in pixels.
double CellMetrics(const DesignMetrics& design, SizeRequest size, double widthScale, FaceMetrics& metrics)
{
    const double unitsPerEm = design.unitsPerEm;
    const double ascender = design.ascent;
    const double descender = design.descent;
    double em = 0;
    if (size.height < 0) {
        // A character height: the cell grows outwards to whole pixels. For
        // the dialog font, "MS Sans Serif" 8 pt = 11 px in Liberation Sans
        // (2048 units, clipping ascent 1854, descent 434): 9.96 -> 10 and
        // 2.33 -> 3, a 13-pixel cell with 2 pixels of internal leading.
        em = Clamp(-static_cast<long long>(size.height));
        metrics.ascent = int(std::ceil(ascender * em / unitsPerEm));
        metrics.descent = int(std::ceil(descender * em / unitsPerEm));
    } else {
        // A cell height: exactly that many rows, split in the face's proportion.
        const int cell = Clamp(size.height == 0 ? kDefaultCellHeight : size.height);
        em = cell * unitsPerEm / (ascender + descender);
        metrics.ascent = int(std::lround(cell * ascender / (ascender + descender)));
        metrics.descent = cell - metrics.ascent;
    }

    const double scale = em / unitsPerEm;
    metrics.internalLeading = std::max(0, metrics.Height() - int(std::lround(em)));
    metrics.externalLeading = std::max(0, int(std::lround(design.lineGap * scale)));
    const double widthScaled = scale * widthScale;
    metrics.maxCharWidth = int(std::ceil(design.maxAdvance * widthScaled));
    // The face's own average character width, rounded; for Liberation Sans
    // at 11 px 1187 units of 2048 make 6.38, condensed for the dialog font
    // 5.87, so 6 either way: with the 13-pixel cell the dialog base units
    // 6 x 13. (The average of the 52 letters, 334 / 52 or condensed
    // 310 / 52, rounds to the same 6.)
    if (design.averageWidth > 0) {
        metrics.aveCharWidth = int(std::lround(design.averageWidth * widthScaled));
    } else {
        metrics.aveCharWidth = int(std::lround(em * widthScale / 2));
    }
    const int thickness = int(std::lround(design.underlineThickness * scale));
    metrics.lineThickness = std::clamp(thickness, 1, std::max(1, metrics.descent));
    const int underline = int(std::lround(-design.underlinePosition * scale));
    metrics.underlineOffset =
        std::clamp(underline, 1, std::max(1, metrics.descent - metrics.lineThickness));
    metrics.strikeOffset = std::max(1, int(std::lround(metrics.ascent * 0.3)));
    return em;
}

}  // namespace

FontFace::FontFace(const FaceFile& file, SizeRequest size, GlyphStyle style)
    : m_library(Gdi().freetype), m_path(file.path), m_index(file.index)
{
    const double drawnScale = Open(file, size, style.widthScale);
    if (m_face) {
        style.widthScale = drawnScale;
        m_style = style;
        ApplyWidthScale(m_face, m_style);
        m_glyphs.emplace(m_style);
    } else {
        Synthesize(file.design, size, style.widthScale);
    }
}

FontFace::~FontFace() { Close(); }

void FontFace::Close()
{
    if (m_face)
        FT_Done_Face(m_face);
    m_face = nullptr;
    m_file.reset();
}

bool FontFace::OpenFile()
{
    if (!m_path.empty() && m_library->Get())
        m_file = OpenFontFile(m_path);
    if (!m_file || FT_New_Memory_Face(m_library->Get(), m_file->Bytes().data(), FT_Long(m_file->Bytes().size()),
                                      m_index, &m_face) != 0) {
        m_face = nullptr;
        m_file.reset();
        return false;
    }
    if (!FT_IS_SCALABLE(m_face) || m_face->units_per_EM == 0) {
        Close();
        return false;
    }
    return true;
}

bool FontFace::Reopen()
{
    if (m_face)
        return true;
    if (!OpenFile()) {
        // The file went while the program ran: what is not made yet stays blank.
        m_blank.advance = std::max(1, m_metrics.aveCharWidth);
        return false;
    }
    FT_Set_Char_Size(m_face, 0, m_charSize, 72, 72);
    ApplyWidthScale(m_face, m_style);
    return true;
}

double FontFace::Open(const FaceFile& file, SizeRequest size, double widthScale)
{
    if (!OpenFile())
        return widthScale;
    // The metrics of the face asked for where the program knows them, so
    // that a substitute changes the glyphs only; it is drawn narrower or
    // wider so that its letters take, on average, the room of the face it
    // stands in for.
    const bool fitted = file.design && file.fit == FaceFit::Substitute;
    const DesignMetrics own = ReadDesign(m_face, fitted);
    const DesignMetrics& design = file.design ? *file.design : own;
    double drawnScale = widthScale;
    if (fitted && own.letterWidths > 0 && design.letterWidths > 0) {
        drawnScale *= (double(design.letterWidths) / design.unitsPerEm) / (double(own.letterWidths) / own.unitsPerEm);
    }

    const double em = CellMetrics(design, size, widthScale, m_metrics);
    m_charSize = FT_F26Dot6(std::lround(em * 64));
    FT_Set_Char_Size(m_face, 0, m_charSize, 72, 72);
    return drawnScale;
}

void FontFace::Synthesize(const DesignMetrics* design, SizeRequest size, double widthScale)
{
    // No font is installed at all: text still measures sensibly and draws
    // nothing rather than failing; in the cell of the face asked for where
    // the program knows it.
    if (design) {
        CellMetrics(*design, size, widthScale, m_metrics);
        m_blank.advance = std::max(1, m_metrics.aveCharWidth);
        return;
    }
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
    if (!m_glyphs)
        return m_blank;
    if (const Glyph* made = m_glyphs->Find(character); made && made->rendered)
        return *made;
    return Reopen() ? m_glyphs->Get(m_face, character) : m_blank;
}

int FontFace::Advance(char32_t character)
{
    if (!m_glyphs)
        return m_blank.advance;
    if (const Glyph* made = m_glyphs->Find(character))
        return made->advance;
    return Reopen() ? m_glyphs->Advance(m_face, character) : m_blank.advance;
}

int FontFace::TextWidth(std::string_view text)
{
    int width = 0;
    for (const char byte : text) {
        width += Advance(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return width;
}

}  // namespace plat
