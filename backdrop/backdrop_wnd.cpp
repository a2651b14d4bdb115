#include "backdrop/backdrop_wnd.h"

#include "platform/afx/dialog.h"
#include "platform/afx/msgmap.h"
#include "platform/afx/winapp.h"
#include "platform/user/styles.h"
#include "resources/resource.h"

static_assert(IDSWITCH == IDABORT, "a screen switch ends a dialog as IDABORT does");

CBackdropWnd* g_pBackdrop = nullptr;

namespace {

// The button's top-left corner lies this far from the client area's bottom-right corner.
constexpr int kCornerInset = 50;

}  // namespace

BEGIN_MESSAGE_MAP(CBackdropWnd, CGradientWnd)
ON_WM_NCHITTEST()
ON_BN_CLICKED(IDC_SWITCH, OnSwitch)
END_MESSAGE_MAP()

CBackdropWnd::CBackdropWnd()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const CPoint ptCorner(rcClient.right - kCornerInset, rcClient.bottom - kCornerInset);
    m_btnSwitch.Create("INFO", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(ptCorner, CSize(0, 0)), this, IDC_SWITCH);
    m_btnSwitch.LoadBitmaps(IDB_CORNER_UP, IDB_CORNER_DOWN);
    m_btnSwitch.SizeToContent();
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
}

UINT CBackdropWnd::OnNcHitTest(CPoint) { return UINT(HTNOWHERE); }

void CBackdropWnd::OnSwitch()
{
    // The running screen is the thread's main window; only a dialog can be ended.
    auto* pDialog = dynamic_cast<CDialog*>(AfxGetMainWnd());
    if (!pDialog || !pDialog->IsWindowVisible())
        return;
    // The screen is about to change: a repaint already pending runs now without
    // composing the gradient, and the later one is asked for without an erase.
    m_bPaint = FALSE;
    pDialog->EndDialog(IDSWITCH);
    UpdateWindow();
    m_bPaint = TRUE;
    InvalidateRect(nullptr, FALSE);
}
