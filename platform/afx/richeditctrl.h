// CRichEditCtrl: the class library's object for a rich edit control, and
// the loading of that control's class.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/richedit.h"

// Makes the "RICHEDIT" class known to dialog templates and CreateWindow;
// TRUE once it is, loading it again does nothing.
BOOL AfxInitRichEdit();

class CRichEditCtrl : public CWnd {
public:
    using CWnd::Create;
    // Loads the control's class first, so the object works on its own.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Replaces the contents (or the selection, with SFF_SELECTION) with what
    // the stream delivers; returns the number of bytes read.
    long StreamIn(int nFormat, EDITSTREAM& es);
    // bSysColor TRUE: the system window colour; returns the previous colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
};
