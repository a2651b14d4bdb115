// Where a single-line edit's text lies on screen: measuring, hit testing,
// scrolling the caret into view, and painting.
#pragma once

#include <cstddef>

#include "platform/base/types.h"
#include "platform/controls/internal/edit_state.h"

namespace plat {

// The client area less the margins.
RECT EditTextArea(HWND hwnd);
// Measures the font again when it changed.
void MeasureEditFont(HWND hwnd, EditState& state);
// Pixels from the start of the text to the position.
int EditTextX(const EditState& state, std::size_t position);
// The position nearest to a client x coordinate.
std::size_t EditPositionAt(HWND hwnd, const EditState& state, int x);
// Whether the text fits the text area without scrolling.
bool EditTextFits(HWND hwnd, const EditState& state);
// With ES_AUTOHSCROLL, scrolls so that the caret shows; else keeps the start in view.
void ScrollEditToCaret(HWND hwnd, EditState& state);
// The caret's rectangle in client coordinates.
RECT EditCaretRect(HWND hwnd, const EditState& state);
// Paints the whole control.
void PaintEdit(HWND hwnd, HDC hdc, const EditState& state);

}  // namespace plat
