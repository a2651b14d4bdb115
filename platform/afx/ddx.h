// Dialog data exchange: a dialog's DoDataExchange lists its controls with
// DDX_ calls, and UpdateData runs it in one direction, members to controls
// (bSaveAndValidate FALSE) or controls to members (TRUE).
#pragma once

#include "platform/afx/cstring.h"
#include "platform/base/types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The dialog's control of that id; null once the exchange failed or when
    // the dialog has no such control, which fails the exchange.
    HWND PrepareCtrl(int nIDC);
    // Stops the exchange: the calls after this one change nothing, and UpdateData answers FALSE.
    void Fail() { m_bFailed = TRUE; }
    BOOL Failed() const { return m_bFailed; }

private:
    BOOL m_bFailed = FALSE;
};

// Attaches the object to its control at the first exchange (it subclasses the control).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The control's text. Written only when it differs from the control's present
// text, so an unchanged value sends the control no change of text.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A decimal number; a text that is not one, whole, fails the exchange and leaves value as it was.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
