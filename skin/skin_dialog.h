// The common base of the program's dialogs: a solid background, fixed colour
// rules for the controls, push buttons raised and text statics turned into
// caption statics at start, the background colour for the controls that ask
// for it, and dragging by any point of the dialog's own surface.
#pragma once

#include "platform/afx/dialog.h"
#include "platform/afx/gdiobj.h"
#include "platform/base/types.h"

class CSkinDialog : public CDialog {
public:
    CSkinDialog(UINT nIDTemplate, CWnd* pParentWnd, COLORREF crBack, COLORREF crButton, COLORREF crText);
    ~CSkinDialog() override;

    // Converts the controls, after the first data exchange.
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);
    UINT OnNcHitTest(CPoint point);
    LRESULT OnGetBackColor(WPARAM wParam, LPARAM lParam);

    CBrush m_brBack;
    CBrush m_brButton;
    COLORREF m_crText;
    COLORREF m_crButton;
    COLORREF m_crBack;

    DECLARE_MESSAGE_MAP()

private:
    void ConvertButton(CWnd* pChild);
    void ConvertStatic(CWnd* pChild);
};
