// One face of a font file opened at one size: its cell metrics and its
// rendered glyphs. The metrics are those of the face asked for when the
// program knows them (the file may hold a substitute), else the file's own.
// FreeType's face and the file's bytes are needed only to make glyphs not
// made yet: they may be closed and are opened again for the next such glyph.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/internal/font_file.h"
#include "platform/gdi/internal/font_match.h"
#include "platform/gdi/internal/freetype_library.h"
#include "platform/gdi/internal/glyph_cache.h"

namespace plat {

struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlineOffset = 1;  // rows from the baseline down to the underline
    int lineThickness = 1;    // of underlines and strike-outs
    int strikeOffset = 3;     // rows from the baseline up to the strike-out

    int Height() const { return ascent + descent; }
};

// lfHeight < 0 asks for a character (em) height, > 0 for a cell height,
// 0 for the default cell height.
struct SizeRequest {
    int height = 0;
};

class FontFace {
public:
    FontFace(const FaceFile& file, SizeRequest size, GlyphStyle style);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceMetrics& Metrics() const { return m_metrics; }
    const Glyph& GetGlyph(char32_t character);
    // The glyph's advance alone: measuring makes no masks.
    int Advance(char32_t character);

    // Sum of the advances of the 8-bit string, decoded from code page 1252.
    int TextWidth(std::string_view text);

    // The memory its rendered glyphs take, roughly.
    std::size_t GlyphBytes() const { return m_glyphs ? m_glyphs->Bytes() : 0; }

    // Closes FreeType's face, and the file once no face reads it; the
    // metrics and the glyphs made stay.
    void Close();
    bool IsOpen() const { return m_face != nullptr; }

private:
    // Opens the file at the size; returns the width scale to draw it at.
    double Open(const FaceFile& file, SizeRequest size, double widthScale);
    // FreeType's face of the file, scalable, or false.
    bool OpenFile();
    // Opened again at the size and style it was first opened at, for a glyph
    // not made yet; false when the file cannot be read any more.
    bool Reopen();
    void Synthesize(const DesignMetrics* design, SizeRequest size, double widthScale);

    std::shared_ptr<FreeTypeLibrary> m_library;
    std::string m_path;
    int m_index = 0;
    FT_F26Dot6 m_charSize = 0;
    GlyphStyle m_style;  // as drawn, with the width scale of any fitting
    std::shared_ptr<const FontFileBytes> m_file;  // the bytes m_face reads, while it lives
    FT_Face m_face = nullptr;
    FaceMetrics m_metrics;
    std::optional<GlyphCache> m_glyphs;  // only for a file that opened
    Glyph m_blank;                        // what every character is without one
};

}  // namespace plat
