// CEdit: the class library's object for a single-line edit control.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/edit_control.h"

class CEdit : public CWnd {
public:
    using CWnd::Create;
    // Registers the control's class first, so the object works on its own.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selects from nStartChar to nEndChar (-1: the end), the caret at the
    // end; then scrolls the caret into view unless told not to.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // The selection as the low and high word.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    // 0: as many characters as anyone may type.
    void LimitText(int nChars = 0);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
};
