// The classic three-dimensional look of the standard controls, drawn with
// the system colours: raised and sunken edges, focus dots and arrow glyphs.
#pragma once

#include "platform/base/rect.h"
#include "platform/base/types.h"

namespace plat {

enum class Edge {
    Raised,  // a button at rest: light above and left, dark below and right
    Sunken,  // pressed, or a well: the reverse
    Pushed,  // a default button held down: one flat shadow line inside its frame
};

enum class Arrow { Left, Right, Up, Down };

void FillColor(HDC hdc, const RECT& rect, COLORREF color);
// A one-pixel outline: top and left in the first colour, right and bottom in the second.
void Frame(HDC hdc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
// Draws the two-pixel edge and returns the rectangle left inside it.
RECT DrawEdge3d(HDC hdc, const RECT& rect, Edge edge);
// The dotted rectangle that shows the keyboard focus.
void DrawFocusDots(HDC hdc, const RECT& rect);
// A filled triangle centred in the box; disabled ones are drawn embossed.
void DrawArrow(HDC hdc, const RECT& box, Arrow direction, bool enabled);
// Text centred on one line in the button text colour, or embossed when disabled.
void DrawCaption(HDC hdc, const char* text, RECT rect, bool enabled);

}  // namespace plat
