// CSimulationApp: the application object. It puts the backdrop behind
// everything and runs the two screens in front of it in turn, the simulation
// and the catalogue, for as long as each ends with IDSWITCH; any other end
// ends the program.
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
