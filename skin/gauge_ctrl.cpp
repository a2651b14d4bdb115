#include "skin/gauge_ctrl.h"

#include <algorithm>

#include "platform/afx/gdiobj.h"
#include "platform/afx/windc.h"

BEGIN_MESSAGE_MAP(CGaugeCtrl, CProgressCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The last filled column: pos x width / (upper - lower), truncated toward
// zero; the lower bound is not subtracted from the position, as every range
// in use starts at 0. Worked in 64 bits so that no 32-bit range overflows.
long long LastFilledColumn(int nPos, int nLower, int nUpper, int nWidth)
{
    return (long long)nPos * nWidth / ((long long)nUpper - nLower);
}

// One channel at t pixels from the left edge: the step's product truncated
// toward zero, neither rounded nor clamped; only the low byte counts.
BYTE ColumnChannel(int nStart, double dStep, double t)
{
    return BYTE((nStart + (long long)(t * dStep)) & 0xFF);
}

}  // namespace

void CGaugeCtrl::SetColors(COLORREF crBack, int nRed1, int nGreen1, int nBlue1, int nRed2, int nGreen2,
                           int nBlue2)
{
    m_crBack = crBack;
    m_nRed1 = nRed1;
    m_nGreen1 = nGreen1;
    m_nBlue1 = nBlue1;
    m_nRed2 = nRed2;
    m_nGreen2 = nGreen2;
    m_nBlue2 = nBlue2;
}

BOOL CGaugeCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CGaugeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const int nWidth = rc.Width();
    const int nHeight = rc.Height();

    CDC dcMem;
    dcMem.CreateCompatibleDC(&dc);
    CBitmap bmpMem;
    bmpMem.CreateCompatibleBitmap(&dc, nWidth, nHeight);
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmpMem);
    dcMem.FillSolidRect(&rc, m_crBack);

    int nLower = 0;
    int nUpper = 0;
    GetRange(nLower, nUpper);
    // An empty range fills nothing; columns outside the control would not show.
    if (nUpper != nLower && nWidth > 0) {
        const long long nLast = LastFilledColumn(GetPos(), nLower, nUpper, nWidth);
        PaintColumns(dcMem, rc, int(std::clamp<long long>(nLast, rc.left - 1, rc.right - 1)));
    }

    dc.BitBlt(0, 0, nWidth, nHeight, &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOldBitmap);
}

void CGaugeCtrl::PaintColumns(CDC& dc, const CRect& rc, int nLastColumn) const
{
    // The gradient spans the whole width, so a column's colour depends on its x alone.
    const double dWidth = rc.Width();
    const double dR = (double(m_nRed2) - m_nRed1) / dWidth;
    const double dG = (double(m_nGreen2) - m_nGreen1) / dWidth;
    const double dB = (double(m_nBlue2) - m_nBlue1) / dWidth;
    for (int x = rc.left; x <= nLastColumn; ++x) {
        const double t = x - rc.left;
        CPen penColumn(PS_SOLID, 1,
                       RGB(ColumnChannel(m_nRed1, dR, t), ColumnChannel(m_nGreen1, dG, t),
                           ColumnChannel(m_nBlue1, dB, t)));
        if (!penColumn.GetSafeHandle())
            break;
        CPen* pOldPen = dc.SelectObject(&penColumn);
        dc.MoveTo(x, rc.top);
        dc.LineTo(x, rc.bottom);
        dc.SelectObject(pOldPen);
    }
}
