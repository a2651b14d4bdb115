#include "app/simulation_app.h"

#include <memory>

#include "backdrop/backdrop_wnd.h"
#include "catalogue/catalog_dialog.h"
#include "platform/afx/richeditctrl.h"
#include "resources/resource.h"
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
    AfxInitRichEdit();
    g_pBackdrop = new CBackdropWnd;

    for (;;) {
        auto pGas = std::make_unique<CGasDialog>(nullptr);
        m_pMainWnd = pGas.get();
        INT_PTR nResult = pGas->DoModal();
        TakeOneMessage();
        pGas.reset();
        if (nResult != IDSWITCH)
            break;

        auto pCatalogue = std::make_unique<CCatalogDialog>(nullptr);
        m_pMainWnd = pCatalogue.get();
        nResult = pCatalogue->DoModal();
        // Ended any other way, the program ends: the quit request may stay.
        if (nResult == IDSWITCH)
            TakeOneMessage();
        pCatalogue.reset();
        if (nResult != IDSWITCH)
            break;
    }

    g_pBackdrop->DestroyWindow();
    return FALSE;
}
