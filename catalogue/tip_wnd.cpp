#include "catalogue/tip_wnd.h"

#include "platform/afx/dc.h"
#include "platform/afx/windc.h"
#include "platform/user/user.h"

namespace {

constexpr COLORREF kTipColor = RGB(255, 255, 192);
// Between the box and the screen's edges it is pushed back from.
constexpr int kEdgeGap = 3;

// Whether the message ends the tip; such a message is left for its window.
bool Dismisses(const MSG& msg, HWND hWndTip, HWND hWndUnder)
{
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    // The quit request belongs to the loop outside.
    case WM_QUIT:
        return true;
    case WM_MOUSEMOVE: {
        const HWND hWndAt = ::WindowFromPoint(msg.pt);
        return hWndAt != hWndTip && hWndAt != hWndUnder;
    }
    default:
        return false;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTipWnd::CTipWnd() : m_pWndUnder(nullptr) {}

CTipWnd::~CTipWnd() = default;

BOOL CTipWnd::Show(int x, int y, LPCSTR pszText)
{
    if (m_hWnd)
        return FALSE;
    m_pWndUnder = CWnd::WindowFromPoint(CPoint(x, y));
    const HWND hWndUnder = m_pWndUnder ? m_pWndUnder->m_hWnd : nullptr;

    CRect rcText(0, 0, 0, 0);
    const HDC hScreenDC = ::GetDC(nullptr);
    ::DrawText(hScreenDC, pszText, -1, &rcText, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    ::ReleaseDC(nullptr, hScreenDC);

    // The cursor's hot spot lies inside the box, 4 pixels from its right
    // edge and 2 from its bottom edge.
    CRect rcBox(x - rcText.Width() - 4, y - rcText.Height() - 2, x + 4, y + 2);
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    if (rcBox.left < 0)
        rcBox.OffsetRect(kEdgeGap - rcBox.left, 0);
    if (rcBox.right > cxScreen)
        rcBox.OffsetRect(cxScreen - kEdgeGap - rcBox.right, 0);
    if (rcBox.top < 0)
        rcBox.OffsetRect(0, kEdgeGap - rcBox.top);

    CreateEx(0, "static", pszText, WS_POPUP | WS_VISIBLE | WS_BORDER, rcBox.left, rcBox.top, rcBox.Width(),
             rcBox.Height(), hWndUnder, nullptr);
    RunUntilDismissed(hWndUnder);
    DestroyWindow();
    m_pWndUnder = nullptr;
    return TRUE;
}

void CTipWnd::RunUntilDismissed(HWND hWndUnder)
{
    MSG msg;
    for (;;) {
        if (!::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            ::WaitMessage();
            continue;
        }
        if (Dismisses(msg, m_hWnd, hWndUnder))
            return;
        ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

void CTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CString strText;
    const int nLength = GetWindowTextLength();
    GetWindowText(strText.GetBuffer(nLength + 1), nLength + 1);
    strText.ReleaseBuffer();

    dc.FillSolidRect(&rcClient, kTipColor);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(strText, &rcClient, DT_SINGLELINE | DT_CENTER);
}
