// CButton: the class library's push button. An owner-drawn one draws itself
// in DrawItem: its parent's WM_DRAWITEM comes back to the button's object.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/button.h"

class CButton : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_PUSHED and BST_FOCUS bits.
    UINT GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
    // Draws the button pressed (TRUE) or released.
    void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, WPARAM(bHighlight)); }
    UINT GetButtonStyle() const { return UINT(GetStyle() & BS_TYPEMASK); }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, LPARAM(bRedraw)); }

    // Draws an owner-drawn button; the base draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
