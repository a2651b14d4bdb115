// CSimulationApp: the application object. It puts the backdrop behind
// everything and runs the simulation screen in front of it; the program ends
// with the screen. The switch to the catalogue joins the cycle with the
// catalogue screen.
#pragma once

#include "platform/afx/winapp.h"

class CSimulationApp : public CWinApp {
public:
    CSimulationApp() : CWinApp(nullptr) {}

    // Runs the whole program and returns FALSE, so the framework's own
    // message loop never runs.
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
