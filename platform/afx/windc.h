// Device contexts tied to a window for the object's lifetime: the paint DC of
// WM_PAINT (BeginPaint to EndPaint), and the client DC.
#pragma once

#include "platform/afx/dc.h"
#include "platform/user/paint.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
