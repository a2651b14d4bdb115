// CStatic: the class library's object for a static control.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/static_control.h"

class CStatic : public CWnd {
public:
    // The previous bitmap, which stays the caller's to delete.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
};
