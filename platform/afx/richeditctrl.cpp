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

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE range{LONG(nStartChar), LONG(nEndChar)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    CHARRANGE range{0, 0};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}
