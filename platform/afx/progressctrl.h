// CProgressCtrl: the class library's progress bar.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/progress.h"

class CProgressCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Each limit travels as a 16-bit half of one LPARAM, so a range ending at 100000 needs
    // SetRange32, which gives each limit a parameter of its own.
    void SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, WPARAM(nLower), LPARAM(nUpper)); }
    void GetRange(int& nLower, int& nUpper) const;
    // Each returns the previous position.
    int SetPos(int nPos) { return int(SendMessage(PBM_SETPOS, WPARAM(nPos))); }
    // Moves by nPos from the current position; a negative nPos keeps its two's complement pattern
    // through the cast to WPARAM.
    int OffsetPos(int nPos) { return int(SendMessage(PBM_DELTAPOS, WPARAM(nPos))); }
    int StepIt() { return int(SendMessage(PBM_STEPIT)); }
    int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
    // Returns the previous step.
    int SetStep(int nStep) { return int(SendMessage(PBM_SETSTEP, WPARAM(nStep))); }
};
