/*
 * Creates button windows and routes each WM_DRAWITEM passed back by the parent to the virtual
 * DrawItem.
 */
#include "platform/afx/button.h"

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Creation by class name fails unless "BUTTON" is already registered.
    RegisterButtonClass();
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // A caller that needs no result may pass null.
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
