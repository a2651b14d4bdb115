/*
 * Answers the colour and font questions that controls put to their parent, and creates that parent
 * and its children for the control tests. The fixture's constructor makes the parent window first,
 * so MakeOnSkin has a handle to attach controls to. The brushes and the font handed out stay
 * members of the parent.
 */
#include "tests/skin/skinned_parent.h"

#include "platform/afx/dc.h"
#include "skin/skin_messages.h"

BEGIN_MESSAGE_MAP(CSkinnedParent, CWnd)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_GETBACKCOLOR, OnGetBackColor)
ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

CSkinnedParent::CSkinnedParent() { m_font.CreatePointFont(80, "MS Sans Serif"); }

HBRUSH CSkinnedParent::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    // The DC's background colour is set to match the returned brush, so opaque text cells blend
    // into the ground around them.
    if (nCtlColor == CTLCOLOR_BTN) {
        pDC->SetBkColor(kButton);
        return m_brButton;
    }
    pDC->SetBkColor(kBack);
    return m_brBack;
}

LRESULT CSkinnedParent::OnGetBackColor(WPARAM, LPARAM) { return LRESULT(kBack); }

LRESULT CSkinnedParent::OnGetFont(WPARAM, LPARAM)
{
    // The handle is lent: m_font still owns it, so the receiver must not delete it.
    return m_bHasFont ? reinterpret_cast<LRESULT>(m_font.GetSafeHandle()) : 0;
}

SkinnedControlTest::SkinnedControlTest()
{
    skin.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr);
}

HWND SkinnedControlTest::MakeOnSkin(LPCSTR className, LPCSTR text, DWORD style, RECT r, int id)
{
    // The rectangle's edges become a size: {10, 20, 110, 45} gives a control 100 wide and 25 high.
    // For a child window the menu argument carries the control's id.
    return ::CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, skin.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr,
                            nullptr);
}

testing::Message RgbText(COLORREF cr)
{
    // Without the casts to int, the byte-sized channels would be streamed as characters.
    return testing::Message() << "RGB(" << int(GetRValue(cr)) << ", " << int(GetGValue(cr)) << ", "
                              << int(GetBValue(cr)) << ")";
}
