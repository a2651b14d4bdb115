// CStatic: the class library's object for a static control.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/static_control.h"

class CStatic : public CWnd {
public:
    using CWnd::Create;
    // Registers the control's class first, so the object works on its own.
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    // The previous bitmap, which stays the caller's to delete.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
};
