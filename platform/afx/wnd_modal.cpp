// The modal loop of a window: the thread's messages until EndModalLoop.
#include "platform/afx/winapp.h"
#include "platform/afx/wnd.h"

int CWnd::RunModalLoop()
{
    CWinThread* thread = AfxGetThread();
    m_bContinueModal = TRUE;
    MSG msg;
    LONG idleCount = 0;
    bool idle = true;
    while (m_bContinueModal) {
        // Idle work while nothing waits, then one message at a time.
        while (idle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!(thread ? thread->OnIdle(idleCount++) : FALSE))
                idle = false;
        }
        const BOOL got = thread ? thread->PumpMessage() : afx::PumpOneMessage(&msg, nullptr);
        if (!got) {
            // The quit request is for the loop outside this one.
            ::PostQuitMessage(0);
            m_bContinueModal = FALSE;
            return -1;
        }
        idle = true;
        idleCount = 0;
    }
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_bContinueModal) {
        m_bContinueModal = FALSE;
        // Wakes the loop up if it is waiting.
        PostMessage(WM_NULL);
    }
}
