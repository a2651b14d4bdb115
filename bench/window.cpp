// The window system's share of one simulation frame: the gas region of a
// dialog invalidated, painted with one block transfer from a memory image,
// and composed onto a full-HD screen over the full-screen backdrop; and the
// composition of that region alone.
#include <benchmark/benchmark.h>

#include <limits>

#include "platform/display/memory_display.h"
#include "platform/gdi/gdi.h"
#include "platform/session/session.h"
#include "platform/user/user.h"

namespace {

constexpr RECT kGas{9, 194, 225, 380};

HDC g_image = nullptr;

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    BitBlt(hdc, kGas.left, kGas.top, kGas.right - kGas.left, kGas.bottom - kGas.top, g_image, 0, 0, SRCCOPY);
    EndPaint(hwnd, &ps);
    return 0;
}

void RegisterOnce()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = &DialogProc;
    wc.lpszClassName = "BenchDialog";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    RegisterClass(&wc);
}

void BM_GasFrame(benchmark::State& state)
{
    plat::MemoryDisplay display{{1920, 1080}};
    display.EndAt(std::numeric_limits<plat::Millis>::max());  // polls never end the run
    plat::DisplaySession session{display};
    RegisterOnce();
    const HDC screen = GetDC(nullptr);
    g_image = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, kGas.right - kGas.left, kGas.bottom - kGas.top);
    const HGDIOBJ old = SelectObject(g_image, bitmap);
    ReleaseDC(nullptr, screen);
    CreateWindowEx(0, "BenchDialog", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 1920, 1080, nullptr, nullptr,
                   nullptr, nullptr);
    const HWND dialog = CreateWindowEx(0, "BenchDialog", "", WS_POPUP | WS_VISIBLE | WS_DLGFRAME, 810, 148, 381,
                                       400, nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    const auto frame = [&] {
        InvalidateRect(dialog, &kGas, FALSE);
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    };
    frame();
    for (auto _ : state)
        frame();
    SelectObject(g_image, old);
    DeleteObject(bitmap);
    DeleteDC(g_image);
}
BENCHMARK(BM_GasFrame)->Unit(benchmark::kMicrosecond);

// The gas region changed (two pixels drawn at its corners make it the
// dialog's damage) and the screen composed and presented, nothing else.
void BM_ComposeGasRegion(benchmark::State& state)
{
    plat::MemoryDisplay display{{1920, 1080}};
    display.EndAt(std::numeric_limits<plat::Millis>::max());
    plat::DisplaySession session{display};
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "BenchPlain";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    RegisterClass(&wc);
    CreateWindowEx(0, "BenchPlain", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 1920, 1080, nullptr, nullptr,
                   nullptr, nullptr);
    const HWND dialog = CreateWindowEx(0, "BenchPlain", "", WS_POPUP | WS_VISIBLE | WS_DLGFRAME, 810, 148, 381, 400,
                                       nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    const HDC hdc = GetDC(dialog);
    COLORREF color = 0;
    for (auto _ : state) {
        color ^= 0xFFFFFF;
        SetPixel(hdc, kGas.left, kGas.top, color);
        SetPixel(hdc, kGas.right - 1, kGas.bottom - 1, color);
        PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    }
    ReleaseDC(dialog, hdc);
}
BENCHMARK(BM_ComposeGasRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
