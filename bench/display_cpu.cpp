// The CPU that a screen like the simulation's costs on the real display: a
// dialog over a full-screen backdrop, a 55 ms timer invalidating a 216 x 186
// region that is painted with one BitBlt, run for ten seconds. The figure is
// the process's own CPU time (getrusage) over the wall time, in percent of
// one core. Also the cost of copying that region to the X server. Run it on
// an X server, e.g. through bench/cpu_under_xvfb.sh.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/display/sdl_display.h"
#include "platform/gdi/gdi.h"
#include "platform/session/session.h"
#include "platform/user/user.h"

namespace {

constexpr RECT kGas{9, 194, 225, 380};
constexpr LONG kGasWidth = kGas.right - kGas.left;
constexpr LONG kGasHeight = kGas.bottom - kGas.top;
constexpr UINT kTickMs = 55;
constexpr UINT kRunMs = 10000;
constexpr UINT_PTR kTick = 1;
constexpr UINT_PTR kEnd = 2;
constexpr int kSquare = 24;

struct Frame {
    HDC image = nullptr;
    int ticks = 0;
    int paints = 0;
};

Frame g_frame;

// Something in the image moves on each tick, as the particles do.
void ChangeImage()
{
    RECT all{0, 0, kGasWidth, kGasHeight};
    FillRect(g_frame.image, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    const int x = (g_frame.ticks * 7) % (kGasWidth - kSquare);
    const int y = (g_frame.ticks * 5) % (kGasHeight - kSquare);
    RECT square{x, y, x + kSquare, y + kSquare};
    FillRect(g_frame.image, &square, HBRUSH(GetStockObject(BLACK_BRUSH)));
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kEnd) {
            PostQuitMessage(0);
            return 0;
        }
        ++g_frame.ticks;
        ChangeImage();
        InvalidateRect(hwnd, &kGas, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        BitBlt(hdc, kGas.left, kGas.top, kGasWidth, kGasHeight, g_frame.image, 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        ++g_frame.paints;
        return 0;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Null, with the benchmark skipped, when there is no display.
std::unique_ptr<plat::SdlDisplay> OpenDisplay(benchmark::State& state)
{
    plat::DisplayError error;
    auto display = plat::SdlDisplay::Open("Tourbelin benchmark", {}, error);
    if (!display)
        state.SkipWithError(("no display: " + error.message).c_str());
    return display;
}

void BM_DisplayCpu(benchmark::State& state)
{
    const auto display = OpenDisplay(state);
    if (!display)
        return;
    plat::DisplaySession session{*display};
    WNDCLASS wc{};
    wc.lpfnWndProc = &DialogProc;
    wc.lpszClassName = "BenchCpuDialog";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    RegisterClass(&wc);
    const SIZE screen = display->ScreenSize();
    const HDC screenDc = GetDC(nullptr);
    g_frame = Frame{CreateCompatibleDC(screenDc)};
    const HBITMAP bitmap = CreateCompatibleBitmap(screenDc, kGasWidth, kGasHeight);
    const HGDIOBJ old = SelectObject(g_frame.image, bitmap);
    ReleaseDC(nullptr, screenDc);
    CreateWindowEx(0, "BenchCpuDialog", "", WS_POPUP | WS_VISIBLE, 0, 0, screen.cx, screen.cy, nullptr, nullptr,
                   nullptr, nullptr);
    const HWND dialog = CreateWindowEx(0, "BenchCpuDialog", "", WS_POPUP | WS_VISIBLE | WS_DLGFRAME,
                                       (screen.cx - 381) / 2, (screen.cy - 400) / 2, 381, 400, nullptr, nullptr,
                                       nullptr, nullptr);
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        SetTimer(dialog, kTick, kTickMs, nullptr);
        SetTimer(dialog, kEnd, kRunMs, nullptr);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0) > 0)
            DispatchMessage(&msg);
        KillTimer(dialog, kTick);
        KillTimer(dialog, kEnd);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpuStart) / wall;
        state.counters["ticks"] = g_frame.ticks;
        state.counters["paints"] = g_frame.paints;
    }
    SelectObject(g_frame.image, old);
    DeleteObject(bitmap);
    DeleteDC(g_frame.image);
}

// One frame of the gas region: its pixels from a window's surface into the
// window's buffer, and to the X server, which SDL waits for.
void BM_PresentGasRegion(benchmark::State& state)
{
    const auto display = OpenDisplay(state);
    if (!display)
        return;
    const plat::Surface window(int(display->ScreenSize().cx), int(display->ScreenSize().cy),
                               plat::PixelFormat::Xrgb32);
    const RECT all = window.Bounds();
    display->BeginFrame();
    display->ShowBlack(all);
    display->Present({&all, 1});
    for (auto _ : state) {
        display->BeginFrame();
        display->Show(window, {0, 0}, kGas);
        display->Present({&kGas, 1});
    }
}

BENCHMARK(BM_DisplayCpu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentGasRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
