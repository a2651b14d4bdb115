/*
 * Registers the rich edit class, creates controls of it, and turns streaming and background colour
 * calls into messages. The EDITSTREAM goes by address, so the control works on the caller's own
 * structure.
 */
#include "platform/afx/richeditctrl.h"

BOOL AfxInitRichEdit()
{
    RegisterRichEditClass();
    return TRUE;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitRichEdit();
    return CWnd::Create("RICHEDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es)
{
    return long(SendMessage(EM_STREAMIN, WPARAM(nFormat), reinterpret_cast<LPARAM>(&es)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr)
{
    return COLORREF(SendMessage(EM_SETBKGNDCOLOR, WPARAM(bSysColor), LPARAM(cr)));
}
