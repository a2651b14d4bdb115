// Tourbelin's entry point: the desktop display, then the application object's run.
#include <cstdio>
#include <string>

#include "app/simulation_app.h"
#include "platform/display/sdl_display.h"
#include "platform/session/session.h"

namespace {

CSimulationApp theApp;

}  // namespace

int main()
{
    std::string strError;
    const auto pDisplay = plat::SdlDisplay::Open("Tourbelin", strError);
    if (!pDisplay) {
        std::fprintf(stderr, "tourbelin: cannot open the display: %s\n", strError.c_str());
        return 1;
    }
    plat::DisplaySession session{*pDisplay};
    return AfxWinMain();
}
