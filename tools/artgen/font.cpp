/*
 * Turns text into pixels or into vector paths with FreeType. Both routes walk the string with a
 * pen in 1/64 pixel, adding kerning and each glyph's advance, and measure the inked extent before
 * they produce the result. Render yields a coverage mask, which RenderCentred then moves into
 * place, while OutlineCentred yields a string of path commands. They share one face, whose pixel
 * size and glyph slot each call overwrites, so calls on the same font must not overlap.
 */
#include "tools/artgen/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

namespace artgen {

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face goes first, because closing the library also destroys the faces opened from it.
    // Either pointer may still be null when the constructor failed part of the way.
    ~Library()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

Font::Font(const std::filesystem::path& file) : m_library(std::make_unique<Library>())
{
    // FreeType returns 0 on success, and the face is opened only once the library is up. If this
    // throws, m_library is already constructed, so its destructor releases what was opened.
    if (FT_Init_FreeType(&m_library->library) || FT_New_Face(m_library->library, file.c_str(), 0, &m_library->face))
        throw std::runtime_error("cannot open the font " + file.string());
}

// Defined here because the unique_ptr needs the complete Library type to delete it.
Font::~Font() = default;

Mask Font::Render(std::string_view text, int pixelSize, int x, int baseline, bool hinted) const
{
    FT_Face face = m_library->face;
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    const FT_Int32 flags = FT_LOAD_RENDER | (hinted ? FT_LOAD_TARGET_NORMAL : FT_LOAD_NO_HINTING);

    // First pass finds the ink's extent, second pass paints the glyphs into it.
    struct Placed {
        int left, top, width, rows;
        std::vector<std::uint8_t> alpha;
    };
    std::vector<Placed> glyphs;
    // The pen counts in 26.6 fixed point: x = 10 starts it at 640.
    long pen = long(x) * 64;
    FT_UInt previous = 0;
    for (const char ch : text) {
        // Each byte is taken as one character code; the cast keeps bytes above 127 from turning
        // negative.
        const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(static_cast<unsigned char>(ch)));
        // Glyph index 0 stands for a character the font lacks, so no kerning is applied after one,
        // nor before the first character.
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
            pen += kern.x;
        }
        if (FT_Load_Glyph(face, glyph, flags))
            throw std::runtime_error("cannot render a glyph");
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // The bearings lead from the pen to the bitmap: bitmap_top counts upwards from the
        // baseline, so it is subtracted. With baseline 34 and bitmap_top 7 the first row is 27.
        Placed placed{int(std::lround(double(pen) / 64)) + face->glyph->bitmap_left, baseline - face->glyph->bitmap_top,
                      int(bitmap.width), int(bitmap.rows), {}};
        // Copied out because the next load reuses the slot's bitmap. The pitch can exceed the
        // width, so rows are addressed by pitch there and packed tightly here.
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col)
                placed.alpha.push_back(bitmap.buffer[long(row) * bitmap.pitch + long(col)]);
        glyphs.push_back(std::move(placed));
        pen += face->glyph->advance.x;
        previous = glyph;
    }

    const auto inked = [](const Placed& g) { return g.width > 0 && g.rows > 0; };
    Mask mask;
    if (std::none_of(glyphs.begin(), glyphs.end(), inked))
        return mask;  // nothing but spaces
    int right = INT_MIN, bottom = INT_MIN;
    mask.left = mask.top = INT_MAX;
    for (const Placed& g : glyphs) {
        // A space has no bitmap, yet it has already moved the pen; its position must not widen the
        // extent.
        if (!inked(g))
            continue;
        mask.left = std::min(mask.left, g.left);
        mask.top = std::min(mask.top, g.top);
        right = std::max(right, g.left + g.width);
        bottom = std::max(bottom, g.top + g.rows);
    }
    mask.width = right - mask.left;
    mask.height = bottom - mask.top;
    mask.alpha.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);
    for (const Placed& g : glyphs) {
        for (int row = 0; row < g.rows; ++row) {
            for (int col = 0; col < g.width; ++col) {
                std::uint8_t& a = mask.alpha[std::size_t(g.top - mask.top + row) * std::size_t(mask.width) +
                                             std::size_t(g.left - mask.left + col)];
                // Neighbouring glyph boxes can overlap, and the larger value keeps one glyph's
                // empty margin from erasing another's ink.
                a = std::max(a, g.alpha[std::size_t(row * g.width + col)]);
            }
        }
    }
    return mask;
}

Mask Font::RenderCentred(std::string_view text, int pixelSize, double centreX, int baseline, bool hinted) const
{
    Mask mask = Render(text, pixelSize, 0, baseline, hinted);
    // Centres the ink, not the advance widths, so where Render put the text sideways does not
    // matter. For centre 18 and width 21 the left edge is 7.5, rounded to 8.
    mask.left = int(std::lround(centreX - mask.width / 2.0));
    return mask;
}

namespace {

// Outline points in 26.6 pixels, y up, written as path commands in pixels, y down, from the
// given origin.
struct PathWriter {
    std::string path;
    double x = 0, y = 0;

    void Put(char command, std::initializer_list<const FT_Vector*> points)
    {
        path += command;
        for (const FT_Vector* p : points) {
            char number[64];
            // The y is subtracted because the font's axis points up: with origin y = 20, a point
            // at 640 (10 pixels) is written as 10.000.
            std::snprintf(number, sizeof number, " %.3f %.3f", x + p->x / 64.0, y - p->y / 64.0);
            path += number;
        }
    }
    static PathWriter& Of(void* user) { return *static_cast<PathWriter*>(user); }
};

// The callbacks return 0 through the comma operator, which tells FreeType to go on; any other
// value would stop the decomposition.
int MoveTo(const FT_Vector* to, void* user) { return PathWriter::Of(user).Put('M', {to}), 0; }
int LineTo(const FT_Vector* to, void* user) { return PathWriter::Of(user).Put('L', {to}), 0; }
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    return PathWriter::Of(user).Put('Q', {control, to}), 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    return PathWriter::Of(user).Put('C', {c1, c2, to}), 0;
}

}  // namespace

// Works in two passes: the first places the glyphs and measures their ink, the second writes the
// paths, since the shift that centres the text is known only after the last glyph.
std::string Font::OutlineCentred(std::string_view text, int pixelSize, double centreX, double baseline) const
{
    FT_Face face = m_library->face;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    // Each glyph with its pen position, unhinted so that the shapes scale.
    struct Placed {
        FT_UInt glyph;
        long pen;
    };
    std::vector<Placed> glyphs;
    // The returned outline lives in the face's glyph slot and is valid only until the next load.
    // That is why the second pass loads each glyph again instead of keeping references.
    const auto load = [face](FT_UInt glyph) -> FT_Outline& {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            throw std::runtime_error("cannot outline a glyph");
        return face->glyph->outline;
    };
    double inkLeft = INFINITY, inkRight = -INFINITY;
    long pen = 0;
    for (const char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(static_cast<unsigned char>(ch)));
        if (!glyphs.empty() && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            // Unfitted kerning is not rounded to whole pixels, in keeping with the unhinted
            // outlines.
            FT_Get_Kerning(face, glyphs.back().glyph, glyph, FT_KERNING_UNFITTED, &kern);
            pen += kern.x;
        }
        FT_Outline& outline = load(glyph);
        if (outline.n_points > 0) {
            FT_BBox box;
            // The control box also encloses the curves' control points, so it can be slightly
            // wider than the ink itself.
            FT_Outline_Get_CBox(&outline, &box);
            inkLeft = std::min(inkLeft, double(pen + box.xMin) / 64);
            inkRight = std::max(inkRight, double(pen + box.xMax) / 64);
        }
        glyphs.push_back({glyph, pen});
        pen += face->glyph->advance.x;
    }

    // The two zeros are shift and delta: the callbacks receive the coordinates unscaled.
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    // Ink from 1 to 21 around centre 50 gives a shift of 39, which puts it at 40 to 60. Text
    // without ink leaves the bounds infinite, but then no point is written and the path stays
    // empty.
    const double shift = centreX - (inkLeft + inkRight) / 2;
    PathWriter writer;
    for (const Placed& g : glyphs) {
        writer.x = shift + double(g.pen) / 64;
        writer.y = baseline;
        FT_Outline_Decompose(&load(g.glyph), &funcs, &writer);
    }
    return writer.path;
}

}  // namespace artgen
