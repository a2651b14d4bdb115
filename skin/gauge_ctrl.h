// CGaugeCtrl: a progress bar drawn as a horizontal colour gradient. The
// range and position stay those of the progress bar; only the look changes.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/progressctrl.h"
#include "platform/base/types.h"

class CGaugeCtrl : public CProgressCtrl {
public:
    CGaugeCtrl() = default;
    ~CGaugeCtrl() override = default;

    // The unfilled part's colour, then the start (left edge) and end (right
    // edge) colours of the gradient. Shows at the next paint: nothing is invalidated.
    void SetColors(COLORREF crBack, int nRed1, int nGreen1, int nBlue1, int nRed2, int nGreen2, int nBlue2);

protected:
    // Paints the whole control off screen and copies it in one block.
    void OnPaint();
    // The paint covers every pixel, so erasing would only flicker.
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    // Columns rc.left to nLastColumn, in the gradient that spans rc.
    void PaintColumns(CDC& dc, const CRect& rc, int nLastColumn) const;

    // Until SetColors: an empty white gauge with a black bar.
    int m_nRed1 = 0;
    int m_nGreen1 = 0;
    int m_nBlue1 = 0;
    int m_nRed2 = 0;
    int m_nGreen2 = 0;
    int m_nBlue2 = 0;
    COLORREF m_crBack = RGB(255, 255, 255);
};
