#include "skin/shading.h"

#include <algorithm>
#include <climits>

namespace {

int ShadeChannel(int nChannel, double dFactor)
{
    // Clamped before the conversion, which truncates toward zero: the same
    // result as clamping after it, with no overflow for extreme levels.
    return int(std::clamp(nChannel * dFactor, 0.0, 255.0));
}

int FadeChannel(int nFrom, int nTowards)
{
    return nFrom + (nTowards - nFrom) * 70 / 100;
}

// The shading levels of ring i of n in one of the styles that draw rings.
struct RingLevels {
    int nTopLeft;
    int nBottomRight;
};

RingLevels LevelsOfRing(int nStyle, int i, int n)
{
    const int nOuter = n - i + 1;
    switch (nStyle) {
    case BEVEL_SUNKEN_IN:
        return {i, -i};
    case BEVEL_RAISED_IN:
        return {-i, i};
    case BEVEL_SUNKEN_OUT:
        return {nOuter, -nOuter};
    default:  // BEVEL_RAISED_OUT
        return {-nOuter, nOuter};
    }
}

}  // namespace

COLORREF ShadeColor(int nLevel, COLORREF crColor)
{
    const double dFactor = 1.0 - nLevel * 0.1;
    return RGB(BYTE(ShadeChannel(GetRValue(crColor), dFactor)), BYTE(ShadeChannel(GetGValue(crColor), dFactor)),
               BYTE(ShadeChannel(GetBValue(crColor), dFactor)));
}

void DrawBevel(CDC* pDC, CRect rc, COLORREF crFace, UINT nRings, int nStyle)
{
    pDC->FillSolidRect(&rc, crFace);
    if (nStyle < BEVEL_SUNKEN_IN || nStyle > BEVEL_RAISED_OUT)
        return;
    // Levels in the millions give black or saturated shades already, so
    // capping the count changes no colour and keeps the levels within int.
    const int n = int(std::min<UINT>(nRings, INT_MAX));
    // Once the rectangle is empty no further ring can show, so the work is
    // bounded by the rectangle's size, not by the count.
    for (int i = 1; i <= n && !rc.IsRectEmpty(); ++i) {
        const RingLevels levels = LevelsOfRing(nStyle, i, n);
        pDC->Draw3dRect(&rc, ShadeColor(levels.nTopLeft, crFace), ShadeColor(levels.nBottomRight, crFace));
        rc.DeflateRect(1, 1);
    }
}

COLORREF FadeColor(BOOL bEnabled, COLORREF crTowards, COLORREF crColor)
{
    if (bEnabled)
        return crColor;
    return RGB(BYTE(FadeChannel(GetRValue(crColor), GetRValue(crTowards))),
               BYTE(FadeChannel(GetGValue(crColor), GetGValue(crTowards))),
               BYTE(FadeChannel(GetBValue(crColor), GetBValue(crTowards))));
}
