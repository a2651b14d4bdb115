// CGradientWnd: a hidden full-screen popup whose background is a vertical
// gradient of the active-caption colour, brightest across the middle and
// black at the top.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"

class CGradientWnd : public CWnd {
public:
    // Creates the window covering the screen, hidden and disabled.
    CGradientWnd();

    // Paints the gradient for the height of lpRect into pDC, across its full width.
    virtual void PaintBackground(CDC* pDC, LPCRECT lpRect);

    // FALSE makes erasing paint nothing, while the screen under a closing dialog must not be redrawn.
    BOOL m_bPaint = TRUE;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
