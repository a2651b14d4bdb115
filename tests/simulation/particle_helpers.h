// Helpers of the particle tests: scripted random draws and placed particles.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "simulation/particle.h"

// Scripts the raw values behind RandomBelow for the life of one object, and
// fails the running test when the code draws more or fewer values than given.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int> values)
    {
        s_values = std::move(values);
        s_nNext = 0;
        SetRandSource(&Next);
    }
    ~ScriptedDraws()
    {
        SetRandSource(nullptr);
        EXPECT_EQ(s_nNext, s_values.size()) << "draws left unused";
    }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

private:
    static int Next()
    {
        if (s_nNext == s_values.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        return s_values[s_nNext++];
    }

    inline static std::vector<int> s_values;
    inline static std::size_t s_nNext = 0;
};

// A particle at (x, y) moving by (vx, vy), made without touching rand();
// it scripts draws of its own, so it is not for use while a ScriptedDraws lives.
inline CParticle PlacedParticle(int x, int y, int vx = 1, int vy = 1)
{
    ScriptedDraws draws({0, 0, 0, 0});
    CParticle particle(1);
    particle.m_ptPos.x = x;
    particle.m_ptPos.y = y;
    particle.m_vx = vx;
    particle.m_vy = vy;
    return particle;
}
