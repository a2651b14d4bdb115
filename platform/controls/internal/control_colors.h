// What a control asks of its parent: the colours to paint with, and the
// notifications of WM_COMMAND.
#pragma once

#include "platform/base/types.h"
#include "platform/gdi/gdi_scope.h"

namespace plat {

// Sends WM_COMMAND with the control's id and the code to the parent.
void NotifyParent(HWND control, UINT code);

// Sends the control's WM_CTLCOLOR... request to its parent with the DC the
// control paints on. The parent sets the DC's colours and mode and answers a
// brush; a parent that answers none gets the system colours, with the given
// system colour as the background.
class ControlColors {
public:
    ControlColors(HWND control, HDC hdc, UINT message, int backgroundColor);
    ControlColors(const ControlColors&) = delete;
    ControlColors& operator=(const ControlColors&) = delete;

    HBRUSH Brush() const { return m_hBrush; }
    // Fills the rectangle with the brush; a hollow brush leaves it as it is.
    void Fill(HDC hdc, const RECT& rect) const;

private:
    OwnedGdi<HBRUSH> m_fallback;
    HBRUSH m_hBrush = nullptr;
};

// The control's font, the system font when it has none.
HFONT FontOrSystem(HFONT font);

}  // namespace plat
