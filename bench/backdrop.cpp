// The backdrop's repaint on a full-HD screen: the whole gradient composed off
// screen, about 2 x 255 bands of one brush each, and copied in one block.
#include <benchmark/benchmark.h>

#include "backdrop/backdrop_wnd.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"

namespace {

void BM_BackdropRepaint(benchmark::State& state)
{
    plat::MemoryDisplay display({1920, 1080});
    plat::DisplaySession session(display);
    CBackdropWnd backdrop;
    MSG msg;
    for (auto _ : state) {
        backdrop.Invalidate();
        backdrop.UpdateWindow();
        // An empty queue lets the window system compose the screen and present it.
        ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    }
}
BENCHMARK(BM_BackdropRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
