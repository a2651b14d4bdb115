// A CDialog with a timer, whose every tick the test may watch and act on.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/dialog.h"

class CTickingDialog : public CDialog {
public:
    using CDialog::CDialog;

    UINT m_nPeriod = 55;
    std::vector<DWORD> m_ticks;  // the virtual times of the ticks so far
    std::function<void()> m_onTick;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
