// CTitleTile: a bitmap static drawn as a raised grey tile, with a two-pixel
// raised frame, a sunken well holding the control's picture and a caption
// under the well. Resting the mouse on it shows the tip of the string
// resource with the control's id; presses go on to the static control, which
// reports clicks when it has SS_NOTIFY.
#pragma once

#include "catalogue/tip_wnd.h"
#include "platform/afx/cstring.h"
#include "platform/afx/dc.h"
#include "platform/afx/static.h"
#include "platform/base/types.h"

// Between the raised frame and the well, and the height of the caption band, in pixels.
extern int g_nTileInset;

class CTitleTile : public CStatic {
public:
    CTitleTile();
    ~CTitleTile() override;

    // Paints the whole client area.
    void Draw(CDC* pDC);

    CString m_strCaption;
    CTipWnd m_wndTip;
    UINT m_nTimer;

protected:
    void PreSubclassWindow() override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
