// A parent window that answers its controls as the skinned dialogs do: the
// button colour on the DC for WM_CTLCOLORBTN, the dialog colour for
// WM_GETBACKCOLOR and its font for WM_GETFONT. It covers the control tests'
// parent exactly, so client, parent and screen coordinates stay the same.
#pragma once

#include "platform/afx/gdiobj.h"
#include "platform/afx/wnd.h"
#include "tests/controls/control_fixture.h"

class CSkinnedParent : public CWnd {
public:
    static constexpr COLORREF kButton = RGB(0, 128, 128);
    static constexpr COLORREF kBack = RGB(203, 189, 167);

    CSkinnedParent();
    // Without it WM_GETFONT answers no font.
    BOOL m_bHasFont = TRUE;

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnGetBackColor(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brButton{kButton};
    CBrush m_brBack{kBack};
    CFont m_font;
};

class SkinnedControlTest : public ControlTest {
protected:
    SkinnedControlTest();
    ~SkinnedControlTest() override { skin.DestroyWindow(); }

    // A control of the given class as a child of the skin parent; r in its coordinates.
    HWND MakeOnSkin(LPCSTR className, LPCSTR text, DWORD style, RECT r, int id);

    CSkinnedParent skin;
};

// A colour as RGB(r, g, b), for failure messages.
testing::Message RgbText(COLORREF cr);
