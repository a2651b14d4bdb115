// Colour shading by steps of ten per cent, shaded bevels, and the faded
// colours of disabled controls.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/geometry.h"
#include "platform/base/types.h"

// Bevel styles of DrawBevel; ring 1 is the outermost ring.
inline constexpr int BEVEL_NONE = 0;
inline constexpr int BEVEL_SUNKEN_IN = 1;
inline constexpr int BEVEL_RAISED_IN = 2;
inline constexpr int BEVEL_SUNKEN_OUT = 3;
inline constexpr int BEVEL_RAISED_OUT = 4;

// Each channel times 1.0 - nLevel * 0.1, truncated and kept within 0..255:
// a positive level darkens, a negative one lightens.
COLORREF ShadeColor(int nLevel, COLORREF crColor);

// Fills rc with the face colour and draws nRings nested one-pixel rings of
// shades of it, in the given BEVEL_* style; other styles draw no rings.
void DrawBevel(CDC* pDC, CRect rc, COLORREF crFace, UINT nRings, int nStyle);

// crColor when bEnabled; otherwise 70 per cent of the way from it towards crTowards.
COLORREF FadeColor(BOOL bEnabled, COLORREF crTowards, COLORREF crColor);
