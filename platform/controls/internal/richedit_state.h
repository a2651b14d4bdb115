// What a rich edit control holds, and the operations its message handlers
// share: the layout kept for the client width, scrolling by whole lines,
// the caret and the selection, and drawing the scroll bar at once.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/types.h"
#include "platform/controls/internal/control_state.h"
#include "platform/controls/internal/double_click.h"
#include "platform/controls/internal/edit_buffer.h"
#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rtf_reader.h"
#include "platform/controls/internal/scroll_bar.h"
#include "platform/controls/internal/text_caret.h"

namespace plat {

// Ids of the control's own timers besides the caret's, out of the way of ids a
// program gives its timers.
inline constexpr UINT_PTR kRichBarTimer = 0x5C01;
inline constexpr UINT_PTR kRichDragTimer = 0x5C02;

struct RichEdit {
    rtf::Document document;
    EditBuffer text;  // the document's text with the selection: the anchor and the caret
    rich::RichFonts fonts;
    rich::RichLayout layout;
    int laidWidth = -1;  // the width the layout is for; -1 after a change of the contents
    std::size_t firstLine = 0;

    COLORREF background = RGB(255, 255, 255);
    bool systemBackground = true;

    TextCaret caret;
    bool selecting = false;  // the left button went down on the text and is held
    int goalX = -1;          // where Up and Down aim, kept over a run of them
    int wheel = 0;           // wheel turns not yet worth a line
    ClickHistory clicks;
    ScrollPress bar;
};

// Every rich edit's state, by window.
ControlStates<RichEdit>& RichEdits();

// The layout for the current client width, made anew when it or the contents changed.
const rich::RichLayout& Laid(HWND hwnd, RichEdit& edit);
// Replaces everything: the view goes back to the top, the caret to the start.
void SetContents(HWND hwnd, RichEdit& edit, rtf::Document document);
// Puts the document in place of the selection; the caret follows it.
void ReplaceSelection(HWND hwnd, RichEdit& edit, rtf::Document inserted);
// Plain text as it would be typed at the selection, in the formats there.
rtf::Document PlainAtSelection(const RichEdit& edit, std::string_view text);

// The text area: the client area less the insets.
RECT TextArea(HWND hwnd);
// The layout's height above the text area, scrolled off.
long long ScrollOffset(HWND hwnd, RichEdit& edit);
ScrollRange RangeOf(HWND hwnd, RichEdit& edit);
// WM_VSCROLL: an SB_ code and, for the thumb, a line.
void Scroll(HWND hwnd, RichEdit& edit, WORD code, long long line);
void ScrollToLine(HWND hwnd, RichEdit& edit, long long line);

// Moves the caret (with extend the anchor stays), shows it at once and
// scrolls it into view. A position inside a paragraph end goes before it.
void MoveCaret(HWND hwnd, RichEdit& edit, std::size_t position, bool extend);
// The caret's position under a client point.
std::size_t PositionAtPoint(HWND hwnd, RichEdit& edit, POINT point);
// The top left of the character at the position, in client coordinates.
POINT PointOfPosition(HWND hwnd, RichEdit& edit, std::size_t position);
// Where the caret shows, in client coordinates.
RECT CaretRect(HWND hwnd, RichEdit& edit);

// The contents moved: the client area and the scroll bar paint again.
void Redraw(HWND hwnd);
// Draws the scroll bar in the frame now, if the control has one and shows.
void DrawScrollBarNow(HWND hwnd, RichEdit& edit);
// The bar's rectangle in client coordinates: to the right of the client area.
RECT ScrollBarRect(HWND hwnd);

}  // namespace plat
