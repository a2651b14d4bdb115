// The bar keeps a range, a step and a position; every change of what it
// shows repaints it. Smooth bars fill in one block, others in chunks.
#include "platform/controls/progress.h"

#include <algorithm>

#include "platform/controls/controls_state.h"
#include "platform/controls/internal/control_state.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/draw3d.h"
#include "platform/controls/internal/offscreen.h"
#include "platform/user/user.h"

namespace plat {

namespace {

ControlStates<Bar>& Bars() { return Controls().progressBars; }

// The inner part of a sunken one-pixel border.
constexpr int kBorder = 1;

// How far the bar is filled, in pixels of the given width; 0 for an empty range.
int Filled(const Bar& bar, int width)
{
    const long long span = (long long)bar.high - bar.low;
    if (span <= 0)
        return 0;
    return int(((long long)bar.pos - bar.low) * width / span);
}

void DrawBar(HWND hwnd, const Bar& bar, HDC hdc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const Offscreen image(hdc, {client.right, client.bottom});
    const HDC dc = image.Dc();
    FillColor(dc, client, GetSysColor(COLOR_BTNFACE));
    Frame(dc, client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    const RECT inside = Deflate(client, kBorder);
    const int width = std::max<int>(0, inside.right - inside.left);
    const int height = std::max<int>(0, inside.bottom - inside.top);
    const int filled = Filled(bar, width);
    const COLORREF color = GetSysColor(COLOR_HIGHLIGHT);
    if (GetWindowLong(hwnd, GWL_STYLE) & PBS_SMOOTH) {
        FillColor(dc, {inside.left, inside.top, inside.left + filled, inside.bottom}, color);
    } else {
        // Chunks two thirds as wide as the bar is high, two pixels apart.
        const int chunk = std::max(2, height * 2 / 3);
        for (int x = 0; x < filled; x += chunk + 2)
            FillColor(dc, {inside.left + x, inside.top, inside.left + std::min(x + chunk, width), inside.bottom},
                      color);
    }
    image.Show();
}

int Clamp(const Bar& bar, long long pos)
{
    return int(std::clamp<long long>(pos, std::min(bar.low, bar.high), std::max(bar.low, bar.high)));
}

// Sets the position (clamped) and repaints when it moved; returns the old one.
LRESULT MoveTo(HWND hwnd, Bar& bar, long long pos)
{
    const int old = bar.pos;
    bar.pos = Clamp(bar, pos);
    if (bar.pos != old)
        InvalidateRect(hwnd, nullptr, FALSE);
    return old;
}

LRESULT SetRange(HWND hwnd, Bar& bar, int low, int high)
{
    const LRESULT old = MAKELPARAM(bar.low, bar.high);
    bar.low = low;
    bar.high = high;
    bar.pos = Clamp(bar, bar.pos);
    InvalidateRect(hwnd, nullptr, FALSE);
    return old;
}

// Past the high end the bar starts over from the low end.
long long Stepped(const Bar& bar)
{
    const long long span = (long long)bar.high - bar.low;
    long long next = (long long)bar.pos + bar.step;
    if (span > 0 && (next > bar.high || next < bar.low))
        next = bar.low + (((next - bar.low) % span) + span) % span;
    return next;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Bar* const found = StateFor(Bars(), hwnd, message);
    if (!found)
        return DefWindowProc(hwnd, message, wParam, lParam);
    Bar& bar = *found;
    switch (message) {
    case WM_NCDESTROY:
        Bars().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        PaintControl(hwnd, [&](HDC hdc) { DrawBar(hwnd, bar, hdc); });
        return 0;
    case PBM_SETRANGE:
        return SetRange(hwnd, bar, LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
    case PBM_SETRANGE32:
        return SetRange(hwnd, bar, int(wParam), int(lParam));
    case PBM_GETRANGE: {
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
            *range = {bar.low, bar.high};
        return wParam ? bar.low : bar.high;
    }
    case PBM_SETPOS:
        return MoveTo(hwnd, bar, int(wParam));
    case PBM_DELTAPOS:
        return MoveTo(hwnd, bar, (long long)bar.pos + int(wParam));
    case PBM_GETPOS:
        return bar.pos;
    case PBM_SETSTEP: {
        const int old = bar.step;
        bar.step = int(wParam);
        return old;
    }
    case PBM_STEPIT:
        return MoveTo(hwnd, bar, Stepped(bar));
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterProgressClass() { plat::RegisterControlClass("msctls_progress32", &plat::ProgressProc, 0); }
