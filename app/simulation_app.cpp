#include "app/simulation_app.h"

#include <memory>

#include "app/backdrop_wnd.h"
#include "simulation/gas_dialog.h"

BEGIN_MESSAGE_MAP(CSimulationApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

// The window of a screen that ends is the main window: its end posts a quit
// request, which must not end the next screen's loop at once.
void TakeOneMessage()
{
    MSG msg;
    if (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::DispatchMessage(&msg);
    }
}

}  // namespace

BOOL CSimulationApp::InitInstance()
{
    Enable3dControlsStatic();
    g_pBackdrop = new CBackdropWnd;

    const auto pDialog = std::make_unique<CGasDialog>(nullptr);
    m_pMainWnd = pDialog.get();
    pDialog->DoModal();
    TakeOneMessage();

    g_pBackdrop->DestroyWindow();
    return FALSE;
}
