// Writes the README's screenshots: the whole program on a memory display of
// a common laptop size, driven on its virtual clock as a pupil would: the
// simulation two seconds after the start, then the catalogue that the
// corner button opens, showing the description of tile 8, this program.
// Usage: tourbelin_screenshots OUTPUT_DIR (writes simulation.png and catalogue.png)
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/simulation_app.h"
#include "backdrop/backdrop_wnd.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "resources/resource.h"
#include "tests/app/screen_script.h"

namespace {

constexpr SIZE kScreen{1280, 800};
constexpr plat::Millis kSettle = 2000;
constexpr plat::Millis kGiveUpAt = 60 * 1000;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);

    plat::MemoryDisplay display{kScreen};
    plat::DisplaySession session{display};
    CSimulationApp app;
    CScreenScript script{display};
    display.EndAt(kGiveUpAt);

    int nWritten = 0;
    const auto shoot = [&](const char* pszName) {
        const std::string strPath = (dir / pszName).string();
        if (display.WriteScreenshot(strPath))
            ++nWritten;
        else
            std::fprintf(stderr, "tourbelin_screenshots: cannot write %s\n", strPath.c_str());
    };
    script.On(Screen::Simulation, [&](CDialog&) { display.Pause(kSettle); });
    script.On(Screen::Simulation, [&](CDialog&) {
        shoot("simulation.png");
        display.Click(RealCentreOf(display, g_pBackdrop->m_btnSwitch.m_hWnd));
    });
    script.On(Screen::Catalogue, [&](CDialog& dialog) {
        display.Pause(kSettle / 4).Click(RealCentreOf(display, ::GetDlgItem(dialog.m_hWnd, IDC_TILE_FIRST + 7))).Pause(kSettle / 4);
    });
    script.On(Screen::Catalogue, [&](CDialog&) {
        shoot("catalogue.png");
        display.Key(VK_ESCAPE);
    });
    const int nExit = AfxWinMain();

    if (!script.Done()) {
        std::fprintf(stderr, "tourbelin_screenshots: the program ended before its script did\n");
        return 1;
    }
    return nExit == 0 && nWritten == 2 ? 0 : 1;
}
