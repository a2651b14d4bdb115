// What the class library's own files may do with a CWnd's private parts.
#pragma once

#include <memory>

#include "platform/afx/wnd.h"

namespace afx {

class WndAccess {
public:
    static std::unique_ptr<CWnd> NewTemporary(HWND hwnd);
    static void SetSuper(CWnd& wnd, WNDPROC proc);
    static WNDPROC Super(const CWnd& wnd);
};

}  // namespace afx
