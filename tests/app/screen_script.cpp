#include "tests/app/screen_script.h"

#include "catalogue/catalog_dialog.h"
#include "platform/afx/winapp.h"
#include "simulation/gas_dialog.h"

BEGIN_MESSAGE_MAP(CScreenScript, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CScreenScript::CScreenScript(plat::MemoryDisplay& display) : m_display(display)
{
    CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    SetTimer(1, 10, nullptr);
}

CScreenScript::~CScreenScript() { DestroyWindow(); }

CDialog* CScreenScript::Current(Screen screen)
{
    CWnd* const pMain = AfxGetMainWnd();
    if (screen == Screen::Simulation)
        return dynamic_cast<CGasDialog*>(pMain);
    return dynamic_cast<CCatalogDialog*>(pMain);
}

void CScreenScript::OnTimer(UINT_PTR)
{
    NoteVisit();
    if (!m_steps.empty() && m_display.ScriptDone() && m_steps.front()())
        m_steps.pop_front();
}

void CScreenScript::NoteVisit()
{
    CWnd* const pMain = AfxGetMainWnd();
    if (pMain == m_pLastMain)
        return;
    m_pLastMain = pMain;
    for (const Screen screen : {Screen::Simulation, Screen::Catalogue})
        if (Current(screen))
            m_visits.push_back(screen);
}
