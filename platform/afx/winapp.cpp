/*
 * Runs the program's message loop around one application object, which the first CWinApp
 * constructed records. AfxWinMain initialises that object and enters Run, which alternates idle
 * work with PumpMessage until WM_QUIT. Each message is offered to the window objects through
 * PreTranslateMessage before it is translated and dispatched.
 */
#include "platform/afx/winapp.h"

#include "platform/afx/internal/tempmap.h"
#include "platform/afx/wnd.h"

namespace {

// Not part of the session: the application object is the program's static,
// made before any session exists and gone after the last one.
constinit CWinApp* s_pApp = nullptr;

CWinApp*& TheApp() { return s_pApp; }

}  // namespace

namespace afx {

BOOL PumpOneMessage(MSG* msg, CWinThread* thread)
{
    if (!::GetMessage(msg, nullptr, 0, 0))
        return FALSE;
    if (!thread || !thread->PreTranslateMessage(msg)) {
        ::TranslateMessage(msg);
        ::DispatchMessage(msg);
    }
    return TRUE;
}

}  // namespace afx

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::Run()
{
    LONG idleCount = 0;
    for (;;) {
        // OnIdle repeats while the queue is empty and it asks for more; after that PumpMessage
        // waits for a message. The base OnIdle returns FALSE, so it gets one call, with 0, per
        // wait.
        while (!::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
        }
        if (!PumpMessage()) {
            // m_msgCur now holds WM_QUIT, whose wParam carries the exit code.
            m_nExitCode = int(m_msgCur.wParam);
            return ExitInstance();
        }
        idleCount = 0;
    }
}

BOOL CWinThread::PumpMessage() { return afx::PumpOneMessage(&m_msgCur, this); }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    for (HWND hwnd = pMsg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        // GetParent gives a top-level popup's owner, so without this stop the owner's objects
        // would be offered the message too.
        if (!(::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG)
{
    AfxDeleteTempObjects();
    return FALSE;
}

int CWinThread::ExitInstance() { return m_nExitCode; }

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "tourbelin")
{
    // The first application object is the program's; another one (in a test) does not replace it.
    if (!TheApp())
        TheApp() = this;
}

CWinApp::~CWinApp()
{
    if (TheApp() == this)
        TheApp() = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

CWinApp* AfxGetApp() { return TheApp(); }

CWinThread* AfxGetThread() { return TheApp(); }

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

void AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
