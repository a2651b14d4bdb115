// The particle model at the simulation screen's full load: 200 particles at
// the starting speed level in a gas region of 216 x 186 pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "simulation/particle.h"

namespace {

constexpr int kParticles = 200;
constexpr int kLevel = 3;
constexpr int kWidth = 216;
constexpr int kHeight = 186;

// With repetitions, the fastest run is the figure least disturbed by other
// work on a shared machine.
double Fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

// The population as the dialog keeps it: newest at the head of a list of block size 10.
class Gas {
public:
    Gas()
    {
        SetGasBox(CRect(9, 194, 9 + kWidth, 194 + kHeight));
        LoadParticleSprite(130);
        std::srand(1);
        for (int i = 0; i < kParticles; ++i) {
            m_owned.push_back(std::make_unique<CParticle>(kLevel));
            m_particles.AddHead(m_owned.back().get());
        }
    }

    bool HasSprite() const { return g_bmParticle.GetSafeHandle() != nullptr; }

    // The tick the dialog runs.
    void Tick() { TickParticles(&m_particles); }

    // The walk that tick stands for, particle by particle over the list.
    void WalkTheList()
    {
        for (POSITION pos = m_particles.GetHeadPosition(); pos != nullptr;) {
            CParticle* pParticle = static_cast<CParticle*>(m_particles.GetNext(pos));
            pParticle->Collide(&m_particles);
            pParticle->Step();
        }
    }

    void Draw(CDC* pDC)
    {
        for (POSITION pos = m_particles.GetHeadPosition(); pos != nullptr;) {
            static_cast<CParticle*>(m_particles.GetNext(pos))->Draw(pDC);
        }
    }

private:
    std::vector<std::unique_ptr<CParticle>> m_owned;
    CPtrList m_particles{10};
};

void RunTicks(benchmark::State& state, void (Gas::*pfnTick)())
{
    Gas gas;
    if (!gas.HasSprite()) {
        state.SkipWithError("particle sprite 130 not loaded");
        return;
    }
    g_nWallHits = 0;
    for (auto _ : state) {
        (gas.*pfnTick)();
        benchmark::ClobberMemory();
    }
    state.counters["wall hits per tick"] =
        benchmark::Counter(double(g_nWallHits), benchmark::Counter::kAvgIterations);
    state.SetLabel("target: at most 10 us");
}

void BM_Tick(benchmark::State& state) { RunTicks(state, &Gas::Tick); }
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_TickWalkingTheList(benchmark::State& state) { RunTicks(state, &Gas::WalkTheList); }
BENCHMARK(BM_TickWalkingTheList)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_DrawIntoMemoryDC(benchmark::State& state)
{
    Gas gas;
    CDC dcImage;
    dcImage.CreateCompatibleDC(nullptr);
    CBitmap bmImage;
    bmImage.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    CBitmap* pOldBitmap = dcImage.SelectObject(&bmImage);
    if (!gas.HasSprite() || pOldBitmap == nullptr) {
        state.SkipWithError("particle sprite or image not made");
        return;
    }
    for (auto _ : state) {
        gas.Draw(&dcImage);
        benchmark::ClobberMemory();
    }
    dcImage.SelectObject(pOldBitmap);
}
BENCHMARK(BM_DrawIntoMemoryDC)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
