// What one SendMessage costs when a class library window answers it: the
// window procedure, the permanent map from handle to object, and the walk of
// message maps chained to the base class's.
#include <benchmark/benchmark.h>

#include "platform/afx/wnd.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"

namespace {

constexpr UINT WM_GETBACKCOLOR = WM_USER + 71;
constexpr UINT WM_UNHANDLED = WM_USER + 99;

class CBaseWnd : public CWnd {
protected:
    LRESULT OnGetBackColor(WPARAM, LPARAM) { return LRESULT(RGB(192, 192, 192)); }
    void OnTimer(UINT_PTR) {}
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_GETBACKCOLOR, OnGetBackColor)
END_MESSAGE_MAP()

// The handler sits in the base's map, behind the derived class's entries, as
// a skinned dialog's colour query does.
class CDerivedWnd : public CBaseWnd {
protected:
    void OnPaint() { Default(); }
    void OnSwitch() {}

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_WM_PAINT()
    ON_BN_CLICKED(101, OnSwitch)
END_MESSAGE_MAP()

void Send(benchmark::State& state, UINT message)
{
    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
    CDerivedWnd wnd;
    if (!wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr)) {
        state.SkipWithError("the window could not be created");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(::SendMessage(wnd.m_hWnd, message, 0, 0));
    wnd.DestroyWindow();
}

// Found in the base class's map.
void BM_SendMessageHandled(benchmark::State& state) { Send(state, WM_GETBACKCOLOR); }
// Through both maps to the default window procedure.
void BM_SendMessageUnhandled(benchmark::State& state) { Send(state, WM_UNHANDLED); }

BENCHMARK(BM_SendMessageHandled);
BENCHMARK(BM_SendMessageUnhandled);

}  // namespace
