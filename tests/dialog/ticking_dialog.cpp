/*
 * Starts a timer as the dialog opens, then records each tick's time before calling the test's
 * hook.
 */
#include "tests/dialog/ticking_dialog.h"

BEGIN_MESSAGE_MAP(CTickingDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CTickingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(1, m_nPeriod);
    return TRUE;
}

void CTickingDialog::OnTimer(UINT_PTR)
{
    m_ticks.push_back(::GetTickCount());
    if (m_onTick)
        m_onTick();
}
