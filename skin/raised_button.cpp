/*
 * Paints an owner-drawn push button in a memory bitmap and copies the result to the item's DC. The
 * parent is asked by message for the face colour, which it leaves in the memory DC as background
 * colour, then for the dialog colour and the font. DrawBevel lays down the face and its rings, and
 * the caption goes on top. An object built with bAutoDelete ends with its window.
 */
#include "skin/raised_button.h"

#include "platform/afx/cstring.h"
#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "skin/shading.h"
#include "skin/skin_messages.h"

BEGIN_MESSAGE_MAP(CRaisedButton, CButton)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kBevelRings = 3;
constexpr COLORREF kCaptionColor = RGB(255, 255, 0);

}  // namespace

CRaisedButton::CRaisedButton(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

void CRaisedButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The window's own state, which also holds when a repaint comes from elsewhere.
    const BOOL bEnabled = IsWindowEnabled();
    const BOOL bPressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CRect rc;
    GetClientRect(&rc);

    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    // Composed off screen and copied in one block, so that a press never flickers.
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dc);
    CBitmap bmpMem;
    bmpMem.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmpMem);

    CWnd* pParent = GetParent();
    pParent->SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dcMem.GetSafeHdc()),
                         reinterpret_cast<LPARAM>(m_hWnd));
    // Read before DrawBevel, whose solid fill replaces the DC's background colour.
    const COLORREF crButton = dcMem.GetBkColor();
    const auto crDialog = COLORREF(pParent->SendMessage(WM_GETBACKCOLOR));

    const COLORREF crFace = FadeColor(bEnabled, crDialog, crButton);
    // Released, the outermost ring contrasts most, with factors 1.3 top-left and 0.7 bottom-right;
    // pressed, the innermost does, with 0.7 and 1.3.
    DrawBevel(&dcMem, rc, crFace, kBevelRings, bPressed ? BEVEL_SUNKEN_IN : BEVEL_RAISED_OUT);
    if (bPressed)
        rc.OffsetRect(1, 1);

    CString strText;
    const int nLength = GetWindowTextLength();
    GetWindowText(strText.GetBuffer(nLength), nLength + 1);
    strText.ReleaseBuffer();
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT)));
    // A parent without a font leaves the DC's own.
    CFont* pOldFont = pFont ? dcMem.SelectObject(pFont) : nullptr;
    dcMem.SetTextColor(FadeColor(bEnabled, crDialog, kCaptionColor));
    dcMem.SetBkMode(TRANSPARENT);
    dcMem.DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (pOldFont)
        dcMem.SelectObject(pOldFont);

    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOldBitmap);
    // The item's DC is only borrowed: without Detach the wrapper's destructor would delete it.
    dc.Detach();
}

void CRaisedButton::OnNcDestroy()
{
    CButton::OnNcDestroy();
    // The base handler must run first, as no member may be touched after the delete.
    if (m_bAutoDelete)
        delete this;
}
