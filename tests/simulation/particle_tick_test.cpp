// TickParticles against the walk it stands for: for each particle from head
// to tail, Collide with the list, then Step. Two copies of one population run
// side by side on the same random stream, and after every tick (and every
// speed change in between) they must agree on every position and velocity,
// on the wall hits and on the number of draws taken.
#include "simulation/particle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

int g_nDraws = 0;

int CountedRand()
{
    ++g_nDraws;
    return std::rand();
}

// One copy of the population, newest at the head as the dialog keeps it,
// with the hits and draws it has counted.
class CSide {
public:
    explicit CSide(const std::vector<CParticle>& particles) : m_particles(particles)
    {
        for (CParticle& particle : m_particles) {
            m_list.AddHead(&particle);
        }
    }
    CSide(const CSide&) = delete;
    CSide& operator=(const CSide&) = delete;

    // Runs fn with this side's hit count in g_nWallHits and the generator
    // seeded with nSeed, and returns the draws it took.
    template <class Fn>
    int Run(unsigned nSeed, Fn fn)
    {
        std::srand(nSeed);
        g_nDraws = 0;
        g_nWallHits = m_nHits;
        fn(&m_list);
        m_nHits = g_nWallHits;
        return g_nDraws;
    }

    const std::vector<CParticle>& Particles() const { return m_particles; }
    int Hits() const { return m_nHits; }

private:
    std::vector<CParticle> m_particles;
    CPtrList m_list{10};
    int m_nHits = 0;
};

void WalkTheList(CPtrList* pList)
{
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        CParticle* pParticle = static_cast<CParticle*>(pList->GetNext(pos));
        pParticle->Collide(pList);
        pParticle->Step();
    }
}

void ChangeEverySpeed(CPtrList* pList, int d)
{
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        static_cast<CParticle*>(pList->GetNext(pos))->ChangeSpeed(d, d);
    }
}

struct State {
    int x;
    int y;
    int vx;
    int vy;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s)
{
    return os << "(" << s.x << ", " << s.y << ") v(" << s.vx << ", " << s.vy << ")";
}

State StateOf(const CParticle& particle) { return {particle.m_ptPos.x, particle.m_ptPos.y, particle.m_vx, particle.m_vy}; }

void ExpectSameParticles(const CSide& walk, const CSide& tick)
{
    ASSERT_EQ(walk.Particles().size(), tick.Particles().size());
    for (std::size_t i = 0; i < walk.Particles().size(); ++i) {
        ASSERT_EQ(StateOf(walk.Particles()[i]), StateOf(tick.Particles()[i])) << "particle " << i;
    }
    ASSERT_EQ(walk.Hits(), tick.Hits());
}

// What the runs saw, so that a case can show it exercised what it is for.
struct Seen {
    int nDraws = 0;
    int nHits = 0;
};

// nTicks ticks of both sides from the same start, with a speed change of
// alternating sign every fourth tick; stops at the first difference.
Seen CompareTicks(const std::vector<CParticle>& start, unsigned nSeed, int nTicks)
{
    CSide walk(start);
    CSide tick(start);
    Seen seen;
    for (int nTick = 0; nTick < nTicks; ++nTick) {
        SCOPED_TRACE(testing::Message() << "tick " << nTick);
        const unsigned nTickSeed = nSeed * 7919u + unsigned(nTick);
        const int nWalkDraws = walk.Run(nTickSeed, &WalkTheList);
        const int nTickDraws = tick.Run(nTickSeed, &TickParticles);
        EXPECT_EQ(nWalkDraws, nTickDraws);
        ExpectSameParticles(walk, tick);
        if (testing::Test::HasFailure()) {
            return seen;
        }
        seen.nDraws += nWalkDraws;
        if (nTick % 4 == 3) {
            const int d = nTick % 8 == 3 ? 1 : -1;
            walk.Run(nTickSeed + 1, [d](CPtrList* pList) { ChangeEverySpeed(pList, d); });
            tick.Run(nTickSeed + 1, [d](CPtrList* pList) { ChangeEverySpeed(pList, d); });
        }
    }
    seen.nHits = walk.Hits();
    return seen;
}

std::vector<CParticle> RandomPopulation(int nCount, int nLevel, unsigned nSeed)
{
    std::srand(nSeed);
    std::vector<CParticle> particles;
    for (int i = 0; i < nCount; ++i) {
        particles.emplace_back(nLevel);
    }
    return particles;
}

class ParticleTick : public testing::Test {
protected:
    void SetUp() override { SetRandSource(&CountedRand); }
    void TearDown() override
    {
        SetRandSource(nullptr);
        g_nWallHits = 0;
    }

    static void SetGas(int nWidth, int nHeight, int cx, int cy)
    {
        SetGasBox(CRect(9, 194, 9 + nWidth, 194 + nHeight));
        g_cxParticle = cx;
        g_cyParticle = cy;
    }
};

TEST_F(ParticleTick, GivesTheWalksResultsOverSeedsPopulationsAndRegions)
{
    struct Case {
        const char* pszWhat;
        int nCount;
        int nLevel;
        int nWidth;
        int nHeight;
        int cx;
        int cy;
        bool bMustCollide;
        bool bMustHitTheTop;
    };
    // Large populations come first, so that the smaller ones after them run
    // over arrays still holding the positions of more particles; the last
    // one makes the arrays grow.
    const Case aCases[] = {
        {"the screen's full load", 200, 3, 216, 186, 3, 3, true, true},
        {"a crowd in a tiny region", 200, 3, 6, 5, 3, 3, true, true},
        {"a smaller crowd", 48, 3, 6, 5, 3, 3, true, true},
        {"a crowd of 31", 31, 2, 7, 7, 3, 3, true, true},
        {"a region narrower than the sprite", 60, 2, 2, 40, 3, 3, true, true},
        {"a region lower than the sprite", 60, 2, 40, 1, 3, 3, true, true},
        {"fast particles against the walls", 40, 60, 30, 20, 3, 3, true, true},
        {"a wide, flat sprite", 50, 3, 60, 40, 9, 1, true, true},
        {"no sprite", 120, 1, 20, 12, 0, 0, true, true},
        {"the smallest population", 20, 3, 216, 186, 3, 3, false, true},
        {"a crowd of 33", 33, 5, 8, 8, 3, 3, true, true},
        {"a crowd of 17", 17, 5, 8, 8, 3, 3, true, true},
        {"two particles", 2, 1, 3, 3, 3, 3, true, true},
        {"one particle", 1, 4, 5, 5, 3, 3, false, true},
        {"none", 0, 3, 5, 5, 3, 3, false, false},
        {"more than the screen allows, after fewer", 300, 3, 216, 186, 3, 3, true, true},
    };
    for (const Case& c : aCases) {
        SetGas(c.nWidth, c.nHeight, c.cx, c.cy);
        Seen seen;
        for (unsigned nSeed = 1; nSeed <= 6; ++nSeed) {
            SCOPED_TRACE(testing::Message() << c.pszWhat << ", seed " << nSeed);
            const Seen seenNow = CompareTicks(RandomPopulation(c.nCount, c.nLevel, nSeed), nSeed, 40);
            if (HasFailure()) {
                return;
            }
            seen.nDraws += seenNow.nDraws;
            seen.nHits += seenNow.nHits;
        }
        if (c.bMustCollide) {
            EXPECT_GT(seen.nDraws, 0) << c.pszWhat;
        }
        if (c.bMustHitTheTop) {
            EXPECT_GT(seen.nHits, 0) << c.pszWhat;
        }
    }
}

TEST_F(ParticleTick, GivesTheWalksResultsWithParticlesFarOutsideTheRegion)
{
    // Strays a billion pixels off, one pair of them partners out there: the
    // partner test far from the region, until the walls bring them back
    // within two ticks.
    SetGas(216, 186, 3, 3);
    for (unsigned nSeed = 1; nSeed <= 4; ++nSeed) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        std::vector<CParticle> start = RandomPopulation(200, 3, nSeed);
        start[3].m_ptPos = CPoint(1000000000, 40);
        start[70].m_ptPos = CPoint(-1000000000, -1000000000);
        start[150].m_ptPos = CPoint(60, 1000000000);
        // Two close together far out, the later in the list (the earlier in
        // the vector) up and left of the other: its partner.
        start[181].m_ptPos = CPoint(-999999999, 999999998);
        start[180].m_ptPos = CPoint(-1000000000, 999999997);
        const Seen seen = CompareTicks(start, nSeed, 12);
        if (HasFailure()) {
            return;
        }
        EXPECT_GT(seen.nDraws, 0);
    }
}

}  // namespace
