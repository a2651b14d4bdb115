// The whole program on the memory display going back and forth between its
// two screens: the time of one round trip, and how the resident memory after
// the last of many trips compares with the memory after the first.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "app/simulation_app.h"
#include "backdrop/backdrop_wnd.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "resources/resource.h"
#include "tests/app/screen_script.h"

namespace {

double ResidentKiB()
{
    long nPages = 0;
    long nResident = 0;
    if (FILE* pFile = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(pFile, "%ld %ld", &nPages, &nResident) != 2)
            nResident = 0;
        std::fclose(pFile);
    }
    return double(nResident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

POINT CentreOf(HWND hwnd)
{
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Each trip opens the catalogue with the corner button, shows tile 8's
// description and comes back with "Retour".
void BM_RoundTrips(benchmark::State& state)
{
    const int nTrips = int(state.range(0));
    for (auto _ : state) {
        plat::MemoryDisplay display{{1280, 800}};
        plat::DisplaySession session{display};
        CSimulationApp app;
        CScreenScript script{display};
        display.EndAt(60 * 60 * 1000);
        double dAfterFirst = 0;
        for (int nTrip = 1; nTrip <= nTrips; ++nTrip) {
            script.On(Screen::Simulation, [&, nTrip](CDialog&) {
                if (nTrip == 2)
                    dAfterFirst = ResidentKiB();
                display.Click(CentreOf(g_pBackdrop->m_btnSwitch.m_hWnd));
            });
            script.On(Screen::Catalogue, [&](CDialog& dialog) {
                display.Click(CentreOf(::GetDlgItem(dialog.m_hWnd, IDC_TILE_FIRST + 7)))
                    .Pause(50)
                    .Click(CentreOf(::GetDlgItem(dialog.m_hWnd, IDC_RETOUR)));
            });
        }
        script.On(Screen::Simulation, [&](CDialog&) {
            state.counters["rss_after_first_KiB"] = dAfterFirst;
            state.counters["rss_after_last_KiB"] = ResidentKiB();
            state.counters["rss_growth_KiB"] = ResidentKiB() - dAfterFirst;
            display.Key(VK_ESCAPE);
        });
        const auto start = std::chrono::steady_clock::now();
        AfxWinMain();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        state.counters["ms_per_trip"] = elapsed.count() / nTrips;
    }
}
BENCHMARK(BM_RoundTrips)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
