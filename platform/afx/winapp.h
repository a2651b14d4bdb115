// The application and its thread: the main-window pointer, the message loop
// with idle processing, and the one application object of the program.
#pragma once

#include "platform/afx/cmdtarget.h"
#include "platform/user/queue.h"

class CWnd;

inline constexpr UINT ID_HELP = 57670;

class CWinThread : public CCmdTarget {
public:
    // The window whose end ends the thread's loop (see CWnd::OnNcDestroy).
    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur{};
    int m_nExitCode = 0;

    virtual BOOL InitInstance();
    // The message loop, until WM_QUIT; returns ExitInstance's result.
    virtual int Run();
    // Takes one message, lets PreTranslateMessage see it, then dispatches it; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // Offers the message to the window's objects, from the window up to its top-level window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Work done while the queue is empty: frees the temporary wrappers. TRUE asks for more calls.
    virtual BOOL OnIdle(LONG lCount);
    // The exit code: the code of the WM_QUIT that ended the loop, 0 when the
    // loop never ran (m_msgCur then holds whatever a modal loop saw last).
    virtual int ExitInstance();
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
public:
    // A null name takes the default, the program's name.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName;

    BOOL InitInstance() override;
    // The controls draw their own three-dimensional look: nothing to register.
    BOOL Enable3dControlsStatic() { return TRUE; }
    // There is no help file: the help command does nothing.
    void OnHelp() {}
};

// The one application object (null before it is constructed), its thread and main window.
CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
void AfxPostQuitMessage(int nExitCode);
// The module whose resources the program uses: the one module there is.
inline HINSTANCE AfxGetResourceHandle() { return nullptr; }
// What the program's main function runs: InitInstance, then the message loop
// when it returned TRUE, else ExitInstance at once. Returns the exit code.
int AfxWinMain();

namespace afx {

// One step of a message loop: GetMessage, translate, dispatch; FALSE on WM_QUIT.
BOOL PumpOneMessage(MSG* msg, CWinThread* thread);

}  // namespace afx
