/*
 * Lays out and paints a one-line edit from a table of per-byte advances. MeasureEditFont fills
 * that table and the line height, and the text positions, hit tests, scrolling and drawing all
 * read them, so it has to run first and again after a font change. A text offset becomes a client
 * x by adding its summed advances to the area's left edge and subtracting state.scroll;
 * EditPositionAt goes the other way. Painting takes the state as const, so scrolling must be
 * settled beforehand.
 */
#include "platform/controls/internal/edit_view.h"

#include <algorithm>

#include "platform/base/rect.h"
#include "platform/controls/internal/control_colors.h"
#include "platform/gdi/text.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace plat {

namespace {

constexpr int kMargin = 2;

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

int Width(const RECT& r) { return std::max(0, int(r.right - r.left)); }

// The top of the line: centred in the text area.
int LineTop(const RECT& area, const EditState& state)
{
    // A line taller than the area starts at its top rather than above it.
    return area.top + std::max(0, (int(area.bottom - area.top) - state.lineHeight) / 2);
}

// Draws the characters from start to end that reach into the clip (and one
// more each side, for glyphs wider than their advance), so that a long text
// costs only what shows.
void DrawRun(HDC hdc, const EditState& state, const RECT& clip, POINT origin, std::size_t start, std::size_t end,
             UINT options)
{
    const std::string& text = state.buffer.Text();
    int x = origin.x + EditTextX(state, start);
    const auto width = [&](std::size_t i) { return state.widths[static_cast<unsigned char>(text[i])]; };
    // Stops one character before the first that reaches past clip.left. With advances of 10, x at
    // -35 and clip.left at 2, it skips two characters and starts at -15, since the next one ends
    // at 5.
    while (start + 1 < end && x + width(start) + width(start + 1) <= clip.left)
        x += width(start++);
    std::size_t last = start;
    for (int right = x; last < end && right < clip.right; ++last)
        right += width(last);
    // The loop ends after the character that reaches clip.right; this adds the extra one, held to
    // the end of the run.
    last = std::min(last + 1, end);
    ExtTextOut(hdc, x, origin.y, options, &clip, text.data() + start, UINT(last - start), nullptr);
}

// Paints the selected characters again over the normal text. It passes the unclipped origin, so
// the glyphs land exactly on those already drawn, while the band limits what changes.
void DrawSelection(HDC hdc, const EditState& state, const RECT& area, int x0, int y)
{
    const EditBuffer& buffer = state.buffer;
    const std::size_t start = buffer.SelStart();
    const std::size_t end = buffer.SelEnd();
    const RECT band =
        Intersection({x0 + EditTextX(state, start), y, x0 + EditTextX(state, end), y + state.lineHeight}, area);
    if (IsEmpty(band))
        return;
    const COLORREF text = SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const COLORREF back = SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    DrawRun(hdc, state, band, {x0, y}, start, end, ETO_CLIPPED | ETO_OPAQUE);
    SetTextColor(hdc, text);
    SetBkColor(hdc, back);
}

}  // namespace

RECT EditTextArea(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // In a client narrower than both margins the area gets zero width, never a negative one.
    return {client.left + kMargin, client.top, std::max(client.left + kMargin, client.right - kMargin), client.bottom};
}

void MeasureEditFont(HWND hwnd, EditState& state)
{
    // Resolved before the comparison, so a null font is cached under the handle it stands for.
    const HFONT font = FontOrSystem(state.font);
    if (state.measured && state.measuredFont == font)
        return;
    const HDC hdc = GetDC(hwnd);
    {
        // The inner block ends this object's lifetime before ReleaseDC gives the DC back.
        const SelectedObject selected(hdc, font);
        TEXTMETRIC metrics{};
        GetTextMetrics(hdc, &metrics);
        state.lineHeight = int(metrics.tmHeight);
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            SIZE size{};
            GetTextExtentPoint32(hdc, &c, 1, &size);
            state.widths[std::size_t(byte)] = int(size.cx);
        }
    }
    ReleaseDC(hwnd, hdc);
    state.measuredFont = font;
    state.measured = true;
}

int EditTextX(const EditState& state, std::size_t position)
{
    const std::string& text = state.buffer.Text();
    position = std::min(position, text.size());
    int x = 0;
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    for (std::size_t i = 0; i < position; ++i)
        x += state.widths[static_cast<unsigned char>(text[i])];
    return x;
}

std::size_t EditPositionAt(HWND hwnd, const EditState& state, int x)
{
    const int target = x - EditTextArea(hwnd).left + state.scroll;
    const std::string& text = state.buffer.Text();
    int left = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An advance of 7 gives a threshold of 4: offsets 0 to 3 choose the position before the
        // character, 4 to 6 the one after.
        const int width = state.widths[static_cast<unsigned char>(text[i])];
        // Past the middle of a character, the caret goes after it.
        if (target < left + (width + 1) / 2)
            return i;
        left += width;
    }
    return text.size();
}

bool EditTextFits(HWND hwnd, const EditState& state)
{
    // Strictly less, because the caret after the last character needs a pixel of its own.
    return EditTextX(state, state.buffer.Size()) < Width(EditTextArea(hwnd));
}

void ScrollEditToCaret(HWND hwnd, EditState& state)
{
    if (!(StyleOf(hwnd) & ES_AUTOHSCROLL)) {
        state.scroll = 0;
        return;
    }
    const int width = std::max(1, Width(EditTextArea(hwnd)));
    const int caret = EditTextX(state, state.buffer.Caret());
    // Jump by a quarter of the width, so that typing does not scroll at every character.
    if (caret < state.scroll)
        state.scroll = std::max(0, caret - width / 4);
    else if (caret >= state.scroll + width)
        state.scroll = caret - width + 1 + width / 4;
    const int total = EditTextX(state, state.buffer.Size());
    // Leaves no gap beyond the caret's pixel at the end of the text: for a total of 260 and a
    // width of 100, 176 becomes 161. It also pulls the view back after text is deleted.
    state.scroll = std::clamp(state.scroll, 0, std::max(0, total + 1 - width));
}

RECT EditCaretRect(HWND hwnd, const EditState& state)
{
    const RECT area = EditTextArea(hwnd);
    const int x = area.left - state.scroll + EditTextX(state, state.buffer.Caret());
    const int y = LineTop(area, state);
    // Empty when the caret is scrolled out of the area.
    return Intersection({x, y, x + 1, y + state.lineHeight}, area);
}

void PaintEdit(HWND hwnd, HDC hdc, const EditState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const bool enabled = IsWindowEnabled(hwnd);
    // A read-only or disabled edit looks like a static, and asks as one.
    const bool passive = !enabled || (StyleOf(hwnd) & ES_READONLY);
    const ControlColors colors(hwnd, hdc, passive ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                               passive ? COLOR_BTNFACE : COLOR_WINDOW);
    colors.Fill(hdc, client);
    const SelectedObject font(hdc, FontOrSystem(state.font));
    // Comes after the parent's answer, so grey overrides whatever text colour it set.
    if (!enabled)
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    const RECT area = EditTextArea(hwnd);
    const int x0 = area.left - state.scroll;
    const int y = LineTop(area, state);
    DrawRun(hdc, state, area, {x0, y}, 0, state.buffer.Size(), ETO_CLIPPED);
    const bool showSelection = state.caret.Focused() || (StyleOf(hwnd) & ES_NOHIDESEL);
    if (showSelection && state.buffer.HasSelection())
        DrawSelection(hdc, state, area, x0, y);
    if (state.caret.Drawn()) {
        const RECT caret = EditCaretRect(hwnd, state);
        // Takes the normal text colour, which DrawSelection has put back by now.
        const OwnedGdi<HBRUSH> ink(CreateSolidBrush(GetTextColor(hdc)));
        FillRect(hdc, &caret, ink.get());
    }
}

}  // namespace plat
