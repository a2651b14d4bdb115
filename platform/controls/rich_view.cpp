/*
 * Paints the visible part of a laid-out document into an offscreen image and shows it at the end,
 * so no half-drawn state appears. PaintView turns the dirty rectangle into heights of the layout,
 * walks the lines between them and has a LinePainter draw each one. A line's text is drawn in its
 * own colours first and its selected part again on top, so DrawSelection has to follow DrawText.
 * The caret goes over both.
 */
#include "platform/controls/internal/rich_view.h"

#include <algorithm>

#include "platform/controls/internal/draw3d.h"
#include "platform/controls/internal/offscreen.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_scope.h"
#include "platform/gdi/text.h"
#include "platform/user/metrics.h"

namespace plat::rich {

namespace {

class LinePainter {
public:
    LinePainter(HDC hdc, const View& view, const Line& line, int top)
        : m_hdc(hdc), m_view(view), m_line(line), m_top(top)
    {
    }

    void DrawText() const
    {
        for (const Piece& piece : m_line.pieces)
            if (piece.drawn)
                DrawPiece(piece, piece.color, nullptr);
    }

    // The selected characters on their highlight; a selected line break or
    // paragraph end shows as a space's width of it.
    void DrawSelection() const
    {
        const std::size_t selStart = m_view.selStart;
        const std::size_t selEnd = m_view.selEnd;
        const COLORREF text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        for (const Piece& piece : m_line.pieces) {
            const std::size_t from = std::max(piece.start, selStart);
            const std::size_t to = std::min(piece.end, selEnd);
            if (from >= to)
                continue;
            const RECT band = Band(m_line.X(from), m_line.X(to), piece.font);
            FillColor(m_hdc, band, GetSysColor(COLOR_HIGHLIGHT));
            // The whole piece is drawn again, clipped to the band, so the selected letters land
            // exactly on those DrawText drew.
            if (piece.drawn)
                DrawPiece(piece, text, &band);
        }
        // The paragraph end sits at m_line.end: with an end of 10, a selection of 3 to 10 stops
        // before it, one of 3 to 11 takes it in.
        if (m_line.endsParagraph && selStart <= m_line.end && selEnd > m_line.end) {
            const int end = m_line.X(m_line.end);
            FillColor(m_hdc, Band(end, end, m_line.endFont), GetSysColor(COLOR_HIGHLIGHT));
        }
    }

private:
    RECT Band(int left, int right, RichFonts::FontId font) const
    {
        if (right == left)
            right += m_view.fonts.Width(font, ' ');
        return {kInsetLeft + left, m_top, kInsetLeft + right, m_top + m_line.Height()};
    }

    void DrawPiece(const Piece& piece, COLORREF color, const RECT* clip) const
    {
        RichFonts& fonts = m_view.fonts;
        const SelectedObject font(m_hdc, fonts.Handle(piece.font));
        SetTextColor(m_hdc, color);
        const int x = kInsetLeft + m_line.X(piece.start);
        // Fonts of different sizes share the line's baseline: a line ascent of 15 starts a piece
        // whose font has 12 three pixels lower.
        const int y = m_top + m_line.ascent - fonts.Ascent(piece.font);
        ExtTextOut(m_hdc, x, y, clip ? ETO_CLIPPED : 0, clip, m_view.layout.text.data() + piece.start,
                   UINT(piece.end - piece.start), nullptr);
    }

    HDC m_hdc;
    const View& m_view;
    const Line& m_line;
    int m_top;
};

}  // namespace

void PaintView(HDC hdc, const RECT& client, const RECT& dirty, const View& view)
{
    const Offscreen image(hdc, {client.right, client.bottom});
    const HDC dc = image.Dc();
    FillColor(dc, dirty, view.background);
    SetBkMode(dc, TRANSPARENT);
    const RichLayout& layout = view.layout;
    const long long top = view.offset + dirty.top - kInsetTop;
    const long long bottom = view.offset + dirty.bottom - kInsetTop;
    for (std::size_t i = layout.LineAt(top); i < layout.lines.size() && layout.lines[i].top < bottom; ++i) {
        const Line& line = layout.lines[i];
        const LinePainter painter(dc, view, line, kInsetTop + int(line.top - view.offset));
        painter.DrawText();
        // line.end counts here too, for a selection that begins at the paragraph end.
        if (view.selStart < view.selEnd && view.selStart <= line.end && view.selEnd > line.start)
            painter.DrawSelection();
    }
    if (view.caret)
        FillColor(dc, *view.caret, GetSysColor(COLOR_WINDOWTEXT));
    image.Show();
}

}  // namespace plat::rich
