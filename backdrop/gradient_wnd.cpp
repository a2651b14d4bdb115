#include "backdrop/gradient_wnd.h"

#include <cstdint>

#include "platform/afx/msgmap.h"
#include "platform/user/metrics.h"
#include "platform/user/styles.h"

namespace {

// The channel at distance t from the middle: c - c*t*t/(half*half),
// truncated. Wide products keep very tall screens from overflowing.
int ShadeChannel(int c, int t, int half)
{
    const std::int64_t squareHalf = std::int64_t(half) * half;
    return int(c - std::int64_t(c) * t * t / squareHalf);
}

COLORREF ShadeAt(COLORREF crBase, int t, int half)
{
    return RGB(ShadeChannel(GetRValue(crBase), t, half), ShadeChannel(GetGValue(crBase), t, half),
               ShadeChannel(GetBValue(crBase), t, half));
}

// One band with a brush of its own colour, leaving the DC's brush as it was.
void FillBand(CDC* pDC, int x, int y, int cx, int cy, COLORREF cr)
{
    CBrush brush(cr);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->PatBlt(x, y, cx, cy, PATCOPY);
    pDC->SelectObject(pOldBrush);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGradientWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CGradientWnd::CGradientWnd()
{
    CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_CLIPCHILDREN | WS_BORDER, 0, 0,
             GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED), nullptr, nullptr);
    EnableWindow(FALSE);
}

BOOL CGradientWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    return CWnd::PreCreateWindow(cs);
}

// The whole gradient is composed off screen and copied in one block, so the
// window never shows it half drawn.
BOOL CGradientWnd::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bPaint)
        return TRUE;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CDC dcMemory;
    dcMemory.CreateCompatibleDC(nullptr);
    CBitmap bmpImage;
    bmpImage.CreateCompatibleBitmap(pDC, rcWindow.Width(), rcWindow.Height());
    CBitmap* pOldBitmap = dcMemory.SelectObject(&bmpImage);
    PaintBackground(&dcMemory, &rcWindow);
    pDC->BitBlt(0, 0, rcWindow.Width(), rcWindow.Height(), &dcMemory, 0, 0, SRCCOPY);
    dcMemory.SelectObject(pOldBitmap);
    return TRUE;
}

void CGradientWnd::PaintBackground(CDC* pDC, LPCRECT lpRect)
{
    const CRect rc(lpRect);
    const COLORREF crBase = GetSysColor(COLOR_ACTIVECAPTION);
    const int nHalf = rc.Height() / 2;
    int nBand = nHalf / 255;
    if (nBand <= 1)
        nBand = 1;

    // An odd height leaves the middle row to neither half: it is the brightest.
    if (rc.Height() % 2 != 0)
        FillBand(pDC, rc.left, rc.top + nHalf, rc.Width(), 1, crBase);

    int y = nHalf;
    while (y > nBand) {
        y -= nBand;
        FillBand(pDC, rc.left, rc.top + y, rc.Width(), nBand, ShadeAt(crBase, nHalf - y, nHalf));
    }
    FillBand(pDC, rc.left, rc.top, rc.Width(), y, RGB(0, 0, 0));

    int l = nHalf + nBand;
    while (l > nBand) {
        l -= nBand;
        FillBand(pDC, rc.left, rc.bottom - l, rc.Width(), nBand, ShadeAt(crBase, nHalf - l, nHalf));
    }
}
