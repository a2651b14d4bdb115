// One whole frame of the running simulation screen on the memory display,
// as the program shows it: the dialog over the full-screen backdrop on a
// 1920 x 1080 logical screen, at scale 1 or 2. A frame is the tick (WM_TIMER 1
// moving 200 particles), the paint of the gas region through its off-screen
// image, the composition of the screen and the present. BM_Frame times one
// 55 ms period of the dialog's own modal loop, the virtual clock jumping from
// tick to tick; BM_FrameStages takes the same work through the message path
// piece by piece, to show where the time goes. Every heap allocation of the
// process is counted (bench/support/allocation_count.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backdrop/backdrop_wnd.h"
#include "bench/support/allocation_count.h"
#include "platform/afx/msgmap.h"
#include "platform/afx/winapp.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "simulation/gas_dialog.h"

namespace {

// The dialog's tick timer.
constexpr UINT_PTR kTick = 1;
// Above the dialog's own timers 1 to 4.
constexpr UINT_PTR kStart = 100;
// The first message of the application's own range: nothing here posts it.
constexpr UINT kNoMessage = 0x8000;
// The count check rebuilds the population a second after the start; from
// this virtual time on the screen runs as it will.
constexpr plat::Millis kSteady = 1100;

// With repetitions, the fastest run is the figure least disturbed by other
// work on a shared machine.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

// The simulation screen with a hook after each of its ticks, and a start
// action once its first frame is shown.
class CTimedGasDialog : public CGasDialog {
public:
    std::function<void(CTimedGasDialog&)> m_fnAfterTick;
    std::function<void(CTimedGasDialog&)> m_fnStart;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL bResult = CGasDialog::OnInitDialog();
        if (m_fnStart)
            SetTimer(kStart, 1);
        return bResult;
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kStart) {
            KillTimer(kStart);
            m_fnStart(*this);
            return;
        }
        CGasDialog::OnTimer(nIDEvent);
        if (nIDEvent == kTick && m_fnAfterTick)
            m_fnAfterTick(*this);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimedGasDialog, CGasDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// The screen, its session, the application and the backdrop, as the program has them.
struct Screen {
    explicit Screen(int nScale) : display{{1920 * nScale, 1080 * nScale}, nScale} { g_pBackdrop = &backdrop; }
    ~Screen() { g_pBackdrop = nullptr; }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
    CWinApp app{"bench"};
    CBackdropWnd backdrop;
    CTimedGasDialog dialog;

    // The run never ends on its own: the benchmark ends the dialog.
    void Run()
    {
        display.EndAt(1'000'000'000);
        dialog.DoModal();
    }
};

// What the frames from one point on did: presents and heap allocations.
class FrameCounts {
public:
    explicit FrameCounts(const plat::MemoryDisplay& display)
        : m_display(display), m_nPresents(display.PresentCount()), m_nComposed(display.ComposedPixels()),
          m_allocations(bench::AllocationsSoFar())
    {
    }

    void Report(benchmark::State& state) const
    {
        bench::ReportAllocations(state, m_allocations);
        state.counters["presents per frame"] =
            benchmark::Counter(double(m_display.PresentCount() - m_nPresents), benchmark::Counter::kAvgIterations);
        state.counters["pixels shown per frame"] =
            benchmark::Counter(double(m_display.ComposedPixels() - m_nComposed), benchmark::Counter::kAvgIterations);
    }

private:
    const plat::MemoryDisplay& m_display;
    int m_nPresents;
    std::int64_t m_nComposed;
    bench::Allocations m_allocations;
};

// Each period runs from one tick to the next: paint, composition and
// present of the frame, the wait (no time on the virtual clock), the timer
// message and the tick. The other timers fire in their turn, as in the
// program. Timing and counts start once the count check has rebuilt the
// population, a second after the start, and stop before the dialog ends.
void BM_Frame(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    std::optional<FrameCounts> counts;
    screen.dialog.m_fnAfterTick = [&](CTimedGasDialog& d) {
        if (screen.display.Now() < kSteady)
            return;
        if (!counts)
            counts.emplace(screen.display);
        if (!state.KeepRunning()) {
            counts->Report(state);
            d.EndDialog(IDOK);
        }
    };
    screen.Run();
    state.SetLabel("target: at most 60 us and 5 allocations a frame");
}
BENCHMARK(BM_Frame)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The same periods with every cache emptied in between, as the program
// finds them after 55 ms asleep on a machine that runs other work: what the
// frame costs there is memory and code fetched again, not the work itself.
void BM_FrameCold(benchmark::State& state)
{
    // Larger than the last level of cache.
    std::vector<std::uint64_t> other(std::size_t(64) << 17);
    Screen screen(int(state.range(0)));
    bool bTiming = false;
    screen.dialog.m_fnAfterTick = [&](CTimedGasDialog& d) {
        if (screen.display.Now() < kSteady)
            return;
        if (bTiming) {
            state.PauseTiming();
            for (std::size_t i = 0; i < other.size(); i += 8)
                other[i] += i;
            benchmark::DoNotOptimize(other.data());
            state.ResumeTiming();
        }
        bTiming = true;
        if (!state.KeepRunning())
            d.EndDialog(IDOK);
    };
    screen.Run();
}
BENCHMARK(BM_FrameCold)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The frame's pieces, each stage adding one: 0 the tick alone, 1 and the
// paint of the invalidated frame, 2 and the composition and present that an
// empty queue brings.
void BM_FrameStages(benchmark::State& state)
{
    const auto nStage = state.range(0);
    Screen screen(1);
    screen.dialog.m_fnStart = [&](CTimedGasDialog& d) {
        const HWND hWnd = d.GetSafeHwnd();
        MSG msg;
        const FrameCounts counts(screen.display);
        for (auto _ : state) {
            ::SendMessage(hWnd, WM_TIMER, kTick, 0);
            if (nStage >= 1)
                ::UpdateWindow(hWnd);
            // A range no message is in: the queue looks empty, so the
            // window system composes and presents, and nothing is taken.
            if (nStage >= 2)
                ::PeekMessage(&msg, nullptr, kNoMessage, kNoMessage, PM_NOREMOVE);
        }
        counts.Report(state);
        d.EndDialog(IDOK);
    };
    screen.Run();
    static const char* const kStages[] = {"tick", "tick and paint", "tick, paint and composition"};
    state.SetLabel(kStages[nStage]);
}
BENCHMARK(BM_FrameStages)
    ->ArgName("stage")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace
