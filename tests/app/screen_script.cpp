/*
 * Each timer tick tries the front step, while a window-creation hook logs the screens that open.
 * The hook is static and finds its object through a global pointer, so only one script can be live
 * at a time. A screen is recognised by the main window's type.
 */
#include "tests/app/screen_script.h"

#include "catalogue/catalog_dialog.h"
#include "platform/afx/winapp.h"
#include "simulation/gas_dialog.h"

BEGIN_MESSAGE_MAP(CScreenScript, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

CScreenScript* g_pRunningScript = nullptr;

}  // namespace

CScreenScript::CScreenScript(plat::MemoryDisplay& display) : m_display(display)
{
    CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    SetTimer(1, 10, nullptr);
    g_pRunningScript = this;
    m_hHook = ::SetWindowsHookEx(WH_CBT, &CScreenScript::CreationHook, nullptr, 0);
}

CScreenScript::~CScreenScript()
{
    ::UnhookWindowsHookEx(m_hHook);
    g_pRunningScript = nullptr;
    DestroyWindow();
}

// The class library's own hook, installed later, runs first and attaches the
// dialog object, so the new window's object is known here.
LRESULT CScreenScript::CreationHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CScreenScript* const pScript = g_pRunningScript;
    if (pScript && nCode == HCBT_CREATEWND) {
        CWnd* const pWnd = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam));
        // A window with no attached object gives null, as does Current for a screen not up;
        // without the null test they would match and log false visits.
        for (const Screen screen : {Screen::Simulation, Screen::Catalogue})
            if (pWnd && pWnd == Current(screen))
                pScript->m_visits.push_back(screen);
    }
    return ::CallNextHookEx(pScript ? pScript->m_hHook : nullptr, nCode, wParam, lParam);
}

CDialog* CScreenScript::Current(Screen screen)
{
    CWnd* const pMain = AfxGetMainWnd();
    if (screen == Screen::Simulation)
        return dynamic_cast<CGasDialog*>(pMain);
    return dynamic_cast<CCatalogDialog*>(pMain);
}

void CScreenScript::OnTimer(UINT_PTR)
{
    // At most one step runs per tick; one returning false is called again next tick.
    if (!m_steps.empty() && m_display.ScriptDone() && m_steps.front()())
        m_steps.pop_front();
}
