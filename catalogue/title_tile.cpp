/*
 * Paints a framed tile with picture and caption, and shows a tip once the mouse has rested on it.
 * Each mouse move restarts a timer, so a tick means that no move came for the whole delay. OnTimer
 * then stops the timer and opens the tip if the cursor is still over the tile.
 */
#include "catalogue/title_tile.h"

#include "platform/afx/gdiobj.h"
#include "platform/afx/windc.h"
#include "platform/user/user.h"

int g_nTileInset = 20;

namespace {

constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverDelay = 550;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kLight = RGB(223, 223, 223);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(127, 127, 127);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

BEGIN_MESSAGE_MAP(CTitleTile, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CTitleTile::CTitleTile() : m_nTimer(0) {}

CTitleTile::~CTitleTile() = default;

void CTitleTile::PreSubclassWindow() { CStatic::PreSubclassWindow(); }

void CTitleTile::Draw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rc = rcClient;
    pDC->FillSolidRect(&rc, kFace);
    pDC->Draw3dRect(&rc, kLight, kBlack);
    rc.DeflateRect(1, 1);
    pDC->Draw3dRect(&rc, kWhite, kShadow);
    rc.DeflateRect(g_nTileInset, g_nTileInset);
    pDC->Draw3dRect(&rc, kShadow, kWhite);

    // In a tile 100 pixels square with an inset of 20, the well is (21, 21, 79, 79) and the
    // caption gets the rows from 80 to 99.
    CRect rcCaption(rcClient.left, rc.bottom + 1, rcClient.right, rcClient.bottom);
    CFont font;
    font.CreatePointFont(90, "ARIAL");
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strCaption, &rcCaption, DT_SINGLELINE | DT_CENTER);
    // The font must leave the DC before its destructor deletes it.
    pDC->SelectObject(pOldFont);

    // The picture stays the control's.
    const HBITMAP hBitmap = GetBitmap();
    BITMAP bm{};
    // Without a picture the tile is complete here, with frame, well and caption.
    if (!hBitmap || !::GetObject(hBitmap, int(sizeof bm), &bm))
        return;
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    const HGDIOBJ hOld = ::SelectObject(dcMem, hBitmap);
    pDC->BitBlt(rc.left + (rc.Width() - bm.bmWidth) / 2, rc.top + (rc.Height() - bm.bmHeight) / 2, bm.bmWidth,
                bm.bmHeight, &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem, hOld);
}

// Draw fills the whole client area, so erasing first would only add flicker.
BOOL CTitleTile::OnEraseBkgnd(CDC*) { return TRUE; }

void CTitleTile::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

void CTitleTile::OnMouseMove(UINT, CPoint)
{
    if (m_nTimer)
        KillTimer(m_nTimer);
    m_nTimer = UINT(SetTimer(kHoverTimer, kHoverDelay));
}

void CTitleTile::OnTimer(UINT_PTR)
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // The timer repeats until killed, and Show runs a message loop of its own, so it is stopped
    // first; otherwise it would tick again while the tip is up.
    KillTimer(m_nTimer);
    m_nTimer = 0;
    // The mouse can leave without a further move message to this tile, so the position is checked
    // at the tick, in screen coordinates.
    if (!rcWindow.PtInRect(ptCursor))
        return;
    CString strTip;
    if (strTip.LoadString(UINT(GetDlgCtrlID())) && !strTip.IsEmpty())
        m_wndTip.Show(ptCursor.x, ptCursor.y, strTip);
}

void CTitleTile::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A pending tip is cancelled.
    if (m_nTimer)
        KillTimer(m_nTimer);
    CStatic::OnLButtonDown(nFlags, point);
}
