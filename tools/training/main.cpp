// The training run of a profile-guided build (cmake/profile.cmake): the
// whole program on a memory display, driven on its virtual clock as in class.
// The simulation runs for half a minute, the corner button opens the
// catalogue, a tile shows its description, "Retour" brings a new simulation
// for a few seconds, and Escape ends the program. What a build optimises by
// is where this run spends its time.
// Usage: tourbelin_training SCALE   (1: a 1920 x 1080 screen; 2: 3840 x 2160 at scale 2)
#include <cstdio>
#include <string_view>

#include "app/simulation_app.h"
#include "backdrop/backdrop_wnd.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "resources/resource.h"
#include "tests/app/screen_script.h"

namespace {

constexpr plat::Millis kSimulation = 30 * 1000;
constexpr plat::Millis kLook = 2000;
constexpr plat::Millis kGiveUpAt = 120 * 1000;

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view scale = argc == 2 ? argv[1] : "";
    const int nScale = scale == "1" ? 1 : scale == "2" ? 2 : 0;
    if (nScale == 0) {
        std::fprintf(stderr, "usage: %s 1|2\n", argv[0]);
        return 2;
    }
    plat::MemoryDisplay display{{1920 * nScale, 1080 * nScale}, nScale};
    plat::DisplaySession session{display};
    CSimulationApp app;
    CScreenScript script{display};
    display.EndAt(kGiveUpAt);

    script.On(Screen::Simulation, [&](CDialog&) { display.Pause(kSimulation); });
    script.On(Screen::Simulation, [&](CDialog&) { display.Click(RealCentreOf(display, g_pBackdrop->m_btnSwitch.m_hWnd)); });
    script.On(Screen::Catalogue, [&](CDialog& dialog) {
        display.Pause(kLook).Click(RealCentreOf(display, ::GetDlgItem(dialog.m_hWnd, IDC_TILE_FIRST + 7))).Pause(kLook);
    });
    script.On(Screen::Catalogue, [&](CDialog&) { display.Click(RealCentreOf(display, g_pBackdrop->m_btnSwitch.m_hWnd)); });
    script.On(Screen::Simulation, [&](CDialog&) { display.Pause(kLook); });
    script.On(Screen::Simulation, [&](CDialog&) { display.Key(VK_ESCAPE); });
    const int nExit = AfxWinMain();
    if (!script.Done()) {
        std::fprintf(stderr, "tourbelin_training: the program ended before its script did\n");
        return 1;
    }
    return nExit;
}
