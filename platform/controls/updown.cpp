/*
 * Runs the up-down control from its window procedure, with one Spin per window holding the range,
 * the position and the state of a held arrow. A press captures the mouse, redraws, starts a timer
 * and makes the first step; timer ticks make the later ones, and release, loss of capture or a
 * change of the enabled state ends the hold. Each arrow step asks the parent first, and the parent
 * may destroy the window while answering, so no Spin reference may be used after a step.
 */
#include "platform/controls/updown.h"

#include <algorithm>

#include "platform/controls/controls_state.h"
#include "platform/controls/internal/control_state.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/draw3d.h"
#include "platform/controls/internal/offscreen.h"
#include "platform/user/user.h"

namespace plat {

namespace {

constexpr UINT_PTR kRepeatTimer = 1;

ControlStates<Spin>& Spins() { return Controls().upDowns; }

bool Horizontal(HWND hwnd) { return GetWindowLong(hwnd, GWL_STYLE) & UDS_HORZ; }

// The two boxes share the middle line without overlapping, and an odd size gives its spare pixel
// to the second one: a width of 17 splits into 0 to 8 and 8 to 17. The lower arrow comes first
// when horizontal but second when vertical.
RECT BoxOf(HWND hwnd, SpinArrow part)
{
    RECT r;
    GetClientRect(hwnd, &r);
    if (Horizontal(hwnd)) {
        const LONG middle = r.right / 2;
        return part == SpinArrow::Lower ? RECT{0, 0, middle, r.bottom} : RECT{middle, 0, r.right, r.bottom};
    }
    const LONG middle = r.bottom / 2;
    return part == SpinArrow::Upper ? RECT{0, 0, r.right, middle} : RECT{0, middle, r.right, r.bottom};
}

SpinArrow PartAt(HWND hwnd, LPARAM lParam)
{
    // The coordinates are read as signed, because during capture the mouse can be left of or above
    // the window; such a point belongs to no arrow.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    for (SpinArrow part : {SpinArrow::Lower, SpinArrow::Upper})
        if (Contains(BoxOf(hwnd, part), point))
            return part;
    return SpinArrow::None;
}

void DrawArrows(HWND hwnd, const Spin& spin, HDC hdc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // Both arrows are drawn off screen and shown in one go, so no half-painted state appears.
    const Offscreen image(hdc, {client.right, client.bottom});
    const HDC dc = image.Dc();
    const bool enabled = IsWindowEnabled(hwnd);
    const bool horizontal = Horizontal(hwnd);
    for (SpinArrow part : {SpinArrow::Lower, SpinArrow::Upper}) {
        const RECT box = BoxOf(hwnd, part);
        // A held arrow looks pressed only while the mouse is over it, though the hold itself goes
        // on.
        const bool pressed = spin.held == part && spin.over;
        FillColor(dc, box, GetSysColor(COLOR_BTNFACE));
        RECT face = DrawEdge3d(dc, box, pressed ? Edge::Sunken : Edge::Raised);
        if (pressed)
            face = Offset(face, 1, 1);
        const Arrow arrow = horizontal ? (part == SpinArrow::Lower ? Arrow::Left : Arrow::Right)
                                       : (part == SpinArrow::Lower ? Arrow::Down : Arrow::Up);
        DrawArrow(dc, face, arrow, enabled);
    }
    image.Show();
}

void Redraw(HWND hwnd, const Spin& spin)
{
    DrawControlNow(hwnd, [&](HDC hdc) { DrawArrows(hwnd, spin, hdc); });
}

// Past an end the position stops there, or goes on at the other end with UDS_WRAP.
int Moved(HWND hwnd, const Spin& spin, long long next)
{
    // The lower bound may be the larger number, so the ends are sorted before comparing. Wrapping
    // lands exactly on the other end and drops the excess: in 0 to 10, a step from 9 by 5 gives 0.
    const int low = std::min(spin.lower, spin.upper);
    const int high = std::max(spin.lower, spin.upper);
    const bool wrap = GetWindowLong(hwnd, GWL_STYLE) & UDS_WRAP;
    if (next > high)
        return wrap ? low : high;
    if (next < low)
        return wrap ? high : low;
    return int(next);
}

// One step of the arrow, unless the parent refuses it. The parent may
// destroy the control meanwhile: its state is looked up again afterwards.
void Step(HWND hwnd, const Spin& before, SpinArrow part)
{
    // With the starting range, lower 100 and upper 0, this is -1: the upper arrow proposes -1 and
    // the lower one +1.
    const int towardUpper = before.upper >= before.lower ? 1 : -1;
    const int id = GetDlgCtrlID(hwnd);
    NMUPDOWN notice{{hwnd, UINT_PTR(id), UDN_DELTAPOS}, before.pos, part == SpinArrow::Upper ? towardUpper : -towardUpper};
    const LRESULT refused = SendMessage(GetParent(hwnd), WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(&notice));
    // Only this fresh lookup may be used from here on; `before` may refer to state that is gone.
    Spin* const spin = Spins().Find(hwnd);
    if (refused || !spin)
        return;
    // The change is read back from the notice, so the parent can alter it as well as refuse it.
    // Adding in long long keeps a position near the limits of int from overflowing before Moved
    // compares it.
    spin->pos = Moved(hwnd, *spin, (long long)spin->pos + notice.iDelta);
}

void EndHold(HWND hwnd, Spin& spin)
{
    if (spin.held == SpinArrow::None)
        return;
    // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED it causes finds no hold and
    // returns at once.
    spin.held = SpinArrow::None;
    spin.over = false;
    spin.repeating = false;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    Redraw(hwnd, spin);
}

void BeginHold(HWND hwnd, Spin& spin, SpinArrow part)
{
    spin.held = part;
    spin.over = true;
    spin.repeating = false;
    SetCapture(hwnd);
    Redraw(hwnd, spin);
    SetTimer(hwnd, kRepeatTimer, kUpDownFirstRepeat, nullptr);
    // Must stay last, since the parent may destroy the control and spin with it. The timer is
    // already running, so a parent that disables the control during this step also stops the
    // repeat.
    Step(hwnd, spin, part);
}

void Repeat(HWND hwnd, Spin& spin)
{
    if (spin.held == SpinArrow::None) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    if (!spin.repeating) {
        spin.repeating = true;
        // Setting the same timer id replaces the long first delay with the short one: steps come
        // at about 0, 400, 500 and 600 ms.
        SetTimer(hwnd, kRepeatTimer, kUpDownRepeat, nullptr);
    }
    // Held outside its arrow, the repeat waits for the mouse to come back.
    if (spin.over)
        Step(hwnd, spin, spin.held);
}

// Sorts the bounds because std::clamp requires the low one first. Unlike a step, a position that
// is set never wraps.
int Clamped(const Spin& spin, int pos)
{
    return std::clamp(pos, std::min(spin.lower, spin.upper), std::max(spin.lower, spin.upper));
}

LRESULT SetPos(Spin& spin, int pos)
{
    const int old = spin.pos;
    spin.pos = Clamped(spin, pos);
    return old;
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Spin* const found = StateFor(Spins(), hwnd, message);
    if (!found)
        return DefWindowProc(hwnd, message, wParam, lParam);
    Spin& spin = *found;
    switch (message) {
    case WM_NCDESTROY:
        // spin refers to freed state after this, so the message goes on without touching it.
        Spins().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        PaintControl(hwnd, [&](HDC hdc) { DrawArrows(hwnd, spin, hdc); });
        return 0;
    case WM_ENABLE:
        EndHold(hwnd, spin);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        // A press while an arrow is already held is ignored, so the hold and its timer do not
        // start over.
        if (const SpinArrow part = PartAt(hwnd, lParam); part != SpinArrow::None && spin.held == SpinArrow::None)
            BeginHold(hwnd, spin, part);
        return 0;
    case WM_MOUSEMOVE: {
        // Without a hold this stays false, so plain mouse movement causes no redraw.
        const bool over = spin.held != SpinArrow::None && PartAt(hwnd, lParam) == spin.held;
        if (over != spin.over) {
            spin.over = over;
            Redraw(hwnd, spin);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        EndHold(hwnd, spin);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture; the hold ends only when that is another one.
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            EndHold(hwnd, spin);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            Repeat(hwnd, spin);
        return 0;
    case UDM_SETRANGE:
        // Going through short keeps negative bounds: 0xFFFF becomes -1. The 32-bit messages take
        // the full int instead.
        spin.upper = short(LOWORD(DWORD(lParam)));
        spin.lower = short(HIWORD(DWORD(lParam)));
        return 0;
    case UDM_GETRANGE:
        return LRESULT(DWORD(MAKELONG(WORD(spin.upper), WORD(spin.lower))));
    case UDM_SETRANGE32:
        spin.lower = int(wParam);
        spin.upper = int(lParam);
        return 0;
    case UDM_GETRANGE32: {
        if (auto* lower = reinterpret_cast<int*>(wParam))
            *lower = spin.lower;
        if (auto* upper = reinterpret_cast<int*>(lParam))
            *upper = spin.upper;
        return 0;
    }
    case UDM_SETPOS:
        return SetPos(spin, short(LOWORD(DWORD(lParam))));
    case UDM_GETPOS:
        // WORD keeps the high word 0 even for a negative position: -1 is returned as 0xFFFF.
        return LRESULT(WORD(spin.pos));
    case UDM_SETPOS32:
        return SetPos(spin, int(lParam));
    case UDM_GETPOS32:
        if (auto* error = reinterpret_cast<BOOL*>(lParam))
            *error = FALSE;
        return spin.pos;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterUpDownClass() { plat::RegisterControlClass("msctls_updown32", &plat::UpDownProc, CS_DBLCLKS); }
