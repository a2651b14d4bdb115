/*
 * Pins down particle motion and collision with exact numbers, without drawing. Most tests place
 * particles with chosen positions and velocities, script the raw random values that the call under
 * test will take, and compare the outcome with results worked out by hand. A ScriptedDraws also
 * fails when values are left over, so a script fixes the number of draws as well as their order.
 * PlacedParticle scripts draws of its own over the same static state, so particles have to be made
 * before a test opens its script. The region, sprite size and hit count are shared state that the
 * fixture sets afresh.
 */
#include "simulation/particle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

#include "tests/simulation/particle_helpers.h"

namespace {

struct Velocity {
    int vx;
    int vy;
    bool operator==(const Velocity&) const = default;
};

struct Position {
    int x;
    int y;
    bool operator==(const Position&) const = default;
};

// GoogleTest finds these operators by argument-dependent lookup and prints readable values in
// failure messages instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Velocity& v) { return os << "v(" << v.vx << ", " << v.vy << ")"; }
std::ostream& operator<<(std::ostream& os, const Position& p) { return os << "(" << p.x << ", " << p.y << ")"; }

Velocity VelocityOf(const CParticle& particle) { return {particle.m_vx, particle.m_vy}; }
Position PositionOf(const CParticle& particle) { return {particle.m_ptPos.x, particle.m_ptPos.y}; }

// A region 100 x 60 placed away from the origin (only its size may matter)
// and the 3 x 3 sprite's size, without loading the sprite.
class ParticleModel : public testing::Test {
protected:
    void SetUp() override
    {
        // Width 109 - 9 = 100 and height 254 - 194 = 60 are the moduli behind the constructor's
        // position draws.
        SetGasBox(CRect(9, 194, 109, 254));
        g_cxParticle = 3;
        g_cyParticle = 3;
        g_nWallHits = 0;
    }

    static CParticle Make(Position pos, Velocity v) { return PlacedParticle(pos.x, pos.y, v.vx, v.vy); }

    // Collide of a particle at mine, followed in the list by one at other,
    // with the speeds and draws of the worked example.
    static void ExpectPartner(Position mine, Position other, bool bPartner)
    {
        CParticle particle = Make(mine, {3, -2});
        CParticle partner = Make(other, {-1, 2});
        CPtrList list;
        // Adding at the head reverses the order: particle ends up first, with partner after it.
        list.AddHead(&partner);
        list.AddHead(&particle);
        {
            // Six draws for a collision and none without a partner, so that a single stray draw
            // fails the test. The block ends the script before the velocities are checked, which
            // runs its check for unused values.
            ScriptedDraws draws(bPartner ? std::vector<int>{1, 0, 2, 0, 1, 1} : std::vector<int>{});
            particle.Collide(&list);
        }
        EXPECT_EQ(VelocityOf(particle), (bPartner ? Velocity{-2, -1} : Velocity{3, -2}));
        EXPECT_EQ(VelocityOf(partner), (bPartner ? Velocity{-2, 3} : Velocity{-1, 2}));
    }
};

TEST(RandomBelow, IsTheRemainderOfTheRawDraw)
{
    struct Case {
        int n;
        int nRaw;
        int nExpected;
    };
    // A limit of 0 gives 0 yet still uses up its draw, or the script would report a leftover. For
    // -3 the result is 7 % -3 = 1, as C++ takes the sign from the dividend.
    const Case aCases[] = {
        {0, 12345, 0}, {1, 12345, 0}, {3, 7, 1}, {3, 2, 2}, {100, 157, 57}, {-3, 7, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "RandomBelow(" << c.n << ") of " << c.nRaw);
        ScriptedDraws draws({c.nRaw});
        EXPECT_EQ(RandomBelow(c.n), c.nExpected);
    }
}

TEST(RandomBelow, WithTheLibraryGeneratorStaysInRange)
{
    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(RandomBelow(0), 0);
        EXPECT_EQ(RandomBelow(1), 0);
        const int n = RandomBelow(6);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 5);
        seen.insert(n);
    }
    // All of 0 to 5 have to turn up within the thousand rounds; the fixed seed keeps the outcome
    // repeatable.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ParticleModel, ConstructorDrawsXThenYThenVxThenVy)
{
    // x and y are remainders; a velocity draw of 0 is drawn again.
    ScriptedDraws draws({157, 33, 3, 0, 10, 3, 6});
    // x = 157 % 100 = 57 and y = 33 % 60 = 33. At level 3 a component is the draw modulo 7, minus
    // 3: for vx, 3 gives 0 and is drawn again, then 0 gives -3; for vy, 10 and 3 both give 0, then
    // 6 gives 3.
    const CParticle particle(3);
    EXPECT_EQ(PositionOf(particle), (Position{57, 33}));
    EXPECT_EQ(VelocityOf(particle), (Velocity{-3, 3}));
}

TEST_F(ParticleModel, ConstructorSpreadsOverTheRegionAndTheLevel)
{
    std::srand(11);
    for (int nLevel = 1; nLevel <= 5; ++nLevel) {
        SCOPED_TRACE(testing::Message() << "level " << nLevel);
        std::set<int> components;
        for (int i = 0; i < 500; ++i) {
            const CParticle particle(nLevel);
            ASSERT_GE(particle.m_ptPos.x, 0);
            ASSERT_LT(particle.m_ptPos.x, 100);
            ASSERT_GE(particle.m_ptPos.y, 0);
            ASSERT_LT(particle.m_ptPos.y, 60);
            for (int n : {particle.m_vx, particle.m_vy}) {
                ASSERT_NE(n, 0);
                ASSERT_LE(std::abs(n), nLevel);
                components.insert(n);
            }
        }
        // The values from -nLevel to nLevel without 0, six of them at level 3, must all turn up
        // among the 1000 components.
        EXPECT_EQ(components.size(), 2u * unsigned(nLevel));
    }
}

TEST_F(ParticleModel, ConstructorTakesALevelBelowOneAsOne)
{
    // Level 0 has no non-zero component; rather than draw forever the particle is made at level 1.
    ScriptedDraws draws({5, 5, 0, 2});
    // At level 1 a component is the draw modulo 3, minus 1, so the draws 0 and 2 give -1 and 1.
    const CParticle particle(0);
    EXPECT_EQ(VelocityOf(particle), (Velocity{-1, 1}));
}

TEST_F(ParticleModel, CollideSharesEachAxisAndDrawsTheSignsAnew)
{
    struct Case {
        const char* pszWhat;
        Velocity vMine;
        Velocity vPartner;
        std::vector<int> draws;
        Velocity vMineAfter;
        Velocity vPartnerAfter;
    };
    // On each axis the two magnitudes add up to S; the first draw gives this particle 1 + draw %
    // (S - 2), or 1 when S is 2, and the partner gets the rest. In the worked example x has S = 3
    // + 1 = 4, so draw 1 gives 2 and leaves 2; y has S = 2 + 2 = 4, so draw 0 gives 1 and leaves
    // 3. The two draws after each share choose the signs, and in these rows only zero or non-zero
    // matters there.
    const Case aCases[] = {
        {"worked example", {3, -2}, {-1, 2}, {1, 0, 2, 0, 1, 1}, {-2, -1}, {-2, 3}},
        {"sign draws reversed", {3, -2}, {-1, 2}, {1, 1, 0, 0, 0, 0}, {2, 1}, {2, -3}},
        {"S = 2 keeps both magnitudes 1", {1, -1}, {-1, 1}, {9, 0, 0, 9, 0, 0}, {-1, 1}, {1, -1}},
        {"S = 3 gives 1 and 2", {2, 1}, {1, -2}, {9, 2, 2, 9, 2, 2}, {1, -1}, {-2, 2}},
        {"S = 6 gives 1 to 4 to this particle", {5, 3}, {-1, -3}, {3, 1, 1, 9, 1, 1}, {4, -2}, {-2, 4}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CParticle mine = Make({40, 20}, c.vMine);
        CParticle partner = Make({38, 18}, c.vPartner);
        CPtrList list;
        list.AddHead(&partner);
        list.AddHead(&mine);
        {
            ScriptedDraws draws(c.draws);
            mine.Collide(&list);
        }
        EXPECT_EQ(VelocityOf(mine), c.vMineAfter);
        EXPECT_EQ(VelocityOf(partner), c.vPartnerAfter);
        // Collide changes velocities only; moving is left to Step.
        EXPECT_EQ(PositionOf(mine), (Position{40, 20}));
        EXPECT_EQ(PositionOf(partner), (Position{38, 18}));
    }
}

TEST_F(ParticleModel, PartnerLiesZeroToTheSpriteSizeUpAndLeft)
{
    struct Case {
        int dx;  // partner's position minus this particle's
        int dy;
        bool bPartner;
    };
    // On both axes this particle's position minus the partner's must be from 0 to 3, both ends
    // included. An offset of -4 is one pixel too far, and 1 lies on the wrong side.
    const Case aCases[] = {
        {0, 0, true},    {-3, -3, true},  {-3, 0, true},  {0, -3, true}, {-2, -1, true},
        {-4, 0, false},  {0, -4, false},  {-4, -4, false}, {1, 0, false}, {0, 1, false},
        {1, -1, false},  {-1, 1, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "partner at offset (" << c.dx << ", " << c.dy << ")");
        ExpectPartner({40, 20}, {40 + c.dx, 20 + c.dy}, c.bPartner);
    }
}

TEST_F(ParticleModel, PartnerTestHoldsAtTheEndsOfTheIntRange)
{
    // Differences that wrap round in 32 bits must not make far particles partners.
    struct Case {
        Position mine;
        Position other;
        bool bPartner;
    };
    // INT_MIN - (INT_MAX - 1) wraps to 2 and INT_MIN - INT_MAX to 1, both within 0 to 3, so a
    // wrapping 32-bit subtraction would take those far particles for partners. The last three rows
    // are real neighbours at the same extremes, with differences of at most 3.
    const Case aCases[] = {
        {{INT_MIN, 20}, {INT_MAX - 1, 20}, false},
        {{INT_MIN, 20}, {INT_MAX, 20}, false},
        {{INT_MIN + 1, INT_MIN + 1}, {INT_MAX, INT_MAX}, false},
        {{INT_MAX, 20}, {INT_MIN, 20}, false},
        {{INT_MAX, INT_MAX}, {INT_MAX - 3, INT_MAX - 3}, true},
        {{INT_MIN + 3, INT_MIN}, {INT_MIN, INT_MIN}, true},
        {{INT_MIN + 1, INT_MIN + 2}, {INT_MIN, INT_MIN}, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.mine << " against " << c.other);
        ExpectPartner(c.mine, c.other, c.bPartner);
    }
}

TEST_F(ParticleModel, PartnerTestScalesWithTheSpriteSize)
{
    // With a height of 0 only an equal y will do: far, at offset (-5, 1), fails, while near, at
    // (-5, 0), just passes.
    g_cxParticle = 5;
    g_cyParticle = 0;
    CParticle mine = Make({40, 20}, {3, -2});
    CParticle far = Make({35, 21}, {-1, 2});
    CParticle near = Make({35, 20}, {-1, 2});
    CPtrList list;
    list.AddHead(&near);
    list.AddHead(&far);
    list.AddHead(&mine);
    ScriptedDraws draws({1, 0, 2, 0, 1, 1});
    // far comes before near in the list, so the search has to pass over it and go on.
    mine.Collide(&list);
    EXPECT_EQ(VelocityOf(far), (Velocity{-1, 2}));
    EXPECT_EQ(VelocityOf(near), (Velocity{-2, 3}));
}

TEST_F(ParticleModel, OnlyTheFirstLaterPartnerTakesPart)
{
    CParticle earlier = Make({39, 19}, {1, 1});
    CParticle mine = Make({40, 20}, {3, -2});
    CParticle first = Make({39, 19}, {-1, 2});
    CParticle second = Make({40, 20}, {1, 1});
    CPtrList list;
    // The list becomes earlier, mine, first, second. The other three all lie within partner range
    // of mine, so list order alone decides.
    for (CParticle* p : {&second, &first, &mine, &earlier}) {
        list.AddHead(p);
    }
    // Enough values for one collision; a second one would run out of them and fail.
    ScriptedDraws draws({1, 0, 2, 0, 1, 1});
    mine.Collide(&list);
    EXPECT_EQ(VelocityOf(mine), (Velocity{-2, -1}));
    EXPECT_EQ(VelocityOf(first), (Velocity{-2, 3}));
    EXPECT_EQ(VelocityOf(second), (Velocity{1, 1}));
    EXPECT_EQ(VelocityOf(earlier), (Velocity{1, 1}));
}

TEST_F(ParticleModel, FromEveryPlaceInTheListOnlyTheNextParticleIsThePartner)
{
    // Every other particle lies where a partner would be, so only the list
    // order decides: the one right after the tester, none when it is the tail.
    for (int nCount = 1; nCount <= 6; ++nCount) {
        for (int nMine = 0; nMine < nCount; ++nMine) {
            SCOPED_TRACE(testing::Message() << "particle " << nMine << " of " << nCount);
            std::vector<CParticle> particles;
            for (int i = 0; i < nCount; ++i) {
                particles.push_back(i == nMine ? Make({40, 20}, {3, -2}) : Make({39, 19}, {-1, 2}));
            }
            // Filled only once the vector is complete, because a push_back that reallocates would
            // leave dangling pointers in the list. AddTail keeps the list order equal to the
            // vector index.
            CPtrList list;
            for (CParticle& particle : particles) {
                list.AddTail(&particle);
            }
            const bool bPartner = nMine + 1 < nCount;
            {
                ScriptedDraws draws(bPartner ? std::vector<int>{1, 0, 2, 0, 1, 1} : std::vector<int>{});
                particles[nMine].Collide(&list);
            }
            for (int i = 0; i < nCount; ++i) {
                const Velocity vExpected = i == nMine ? (bPartner ? Velocity{-2, -1} : Velocity{3, -2})
                                           : i == nMine + 1 ? Velocity{-2, 3}
                                                            : Velocity{-1, 2};
                EXPECT_EQ(VelocityOf(particles[i]), vExpected) << "particle " << i;
            }
        }
    }
}

TEST_F(ParticleModel, TailAndForeignParticlesFindNoPartner)
{
    CParticle head = Make({39, 19}, {1, 1});
    CParticle tail = Make({40, 20}, {1, 1});
    // By position both head and tail would suit this particle, but it is not in the list itself
    // and must come away without a partner.
    CParticle foreign = Make({40, 20}, {2, 2});
    CPtrList list;
    list.AddHead(&tail);
    list.AddHead(&head);
    // Stays in force for both calls, so that even one draw fails the test.
    ScriptedDraws none({});
    tail.Collide(&list);
    foreign.Collide(&list);
    for (const CParticle* p : {&head, &tail}) {
        EXPECT_EQ(VelocityOf(*p), (Velocity{1, 1}));
    }
    EXPECT_EQ(VelocityOf(foreign), (Velocity{2, 2}));
}

TEST_F(ParticleModel, StepMovesAndBouncesOffEachWall)
{
    struct Case {
        const char* pszWhat;
        int cxSprite;
        int cySprite;
        Position pos;
        Velocity v;
        Position posAfter;
        Velocity vAfter;
        int nHits;
    };
    // The rows fit a wall test that looks one step beyond the move. With sprite size 3 the right
    // limit is 100 - 3 / 2 = 99: from 95 at speed 3 the particle reaches 98 and would next reach
    // 101, so it goes back by 2 to 96 and turns round. At speed 2 it reaches 97 and would next
    // reach exactly 99, which is allowed. On the left the limit is 3 / 2 = 1: 2 - 3 = -1, the next
    // step to -4 is 5 short, and -1 + 5 = 4.
    const Case aCases[] = {
        {"free move", 3, 3, {50, 30}, {-2, 3}, {48, 33}, {-2, 3}, 0},
        {"right wall: back by the overshoot", 3, 3, {95, 30}, {3, 1}, {96, 31}, {-3, 1}, 0},
        {"right limit itself is inside", 3, 3, {95, 30}, {2, 1}, {97, 31}, {2, 1}, 0},
        {"left wall: mirror image", 3, 3, {2, 30}, {-3, 1}, {4, 31}, {3, 1}, 0},
        {"top wall counts a hit", 3, 3, {10, 1}, {2, -2}, {12, 3}, {2, 2}, 1},
        {"bottom wall counts nothing", 3, 3, {10, 56}, {1, 2}, {11, 57}, {1, -2}, 0},
        {"top-left corner", 3, 3, {1, 1}, {-2, -2}, {3, 3}, {2, 2}, 1},
        {"bottom-right corner", 3, 3, {98, 58}, {1, 1}, {98, 58}, {-1, -1}, 0},
        {"no sprite: limits are the region's size", 0, 0, {95, 55}, {3, 3}, {97, 57}, {-3, -3}, 0},
        {"wider sprite: half of it off the limit", 6, 6, {96, 56}, {1, 1}, {96, 56}, {-1, -1}, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        g_cxParticle = c.cxSprite;
        g_cyParticle = c.cySprite;
        // Starts above zero, so that adding a hit can be told from setting the count.
        g_nWallHits = 7;
        CParticle particle = Make(c.pos, c.v);
        particle.Step();
        EXPECT_EQ(PositionOf(particle), c.posAfter);
        EXPECT_EQ(VelocityOf(particle), c.vAfter);
        EXPECT_EQ(g_nWallHits, 7 + c.nHits);
    }
}

TEST_F(ParticleModel, ChangeSpeedStepsEachMagnitudeOnANonZeroDraw)
{
    struct Case {
        Velocity v;
        int dx;
        int dy;
        std::vector<int> draws;
        Velocity vAfter;
    };
    // Each axis takes one draw modulo 3, x first, so a raw 3 counts as zero and leaves the
    // component alone. Otherwise the change is added to the magnitude and the sign put back: -3 by
    // 1 gives -4. A magnitude of 0 is refused, as for 1 by -1, but a negative one goes through and
    // turns the direction: 2 by -5 gives -3.
    const Case aCases[] = {
        {{-3, 3}, 1, 1, {1, 2}, {-4, 4}},
        {{-3, 3}, 1, 1, {0, 3}, {-3, 3}},
        {{-3, 3}, 1, 1, {2, 0}, {-4, 3}},
        {{1, -1}, -1, -1, {1, 1}, {1, -1}},
        {{2, -2}, -1, -1, {1, 1}, {1, -1}},
        {{2, -2}, -5, -5, {1, 1}, {-3, 3}},
        {{4, 2}, 2, -1, {1, 1}, {6, 1}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.v << " by (" << c.dx << ", " << c.dy << ")");
        CParticle particle = Make({50, 30}, c.v);
        {
            ScriptedDraws draws(c.draws);
            particle.ChangeSpeed(c.dx, c.dy);
        }
        EXPECT_EQ(VelocityOf(particle), c.vAfter);
        EXPECT_EQ(PositionOf(particle), (Position{50, 30}));
    }
}

}  // namespace
