// The whole program under random input for some virtual minutes: the soak's
// own checks must all hold, and nothing of the program may pile up from the
// first round trip to the last.
#include "tests/app/soak_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// TOURBELIN_SOAK_SEED repeats a failing run: give it the seed the failure names.
std::uint64_t SeedFromEnvironment(std::uint64_t fallback)
{
    const char* pszSeed = std::getenv("TOURBELIN_SOAK_SEED");
    return pszSeed && *pszSeed ? std::strtoull(pszSeed, nullptr, 10) : fallback;
}

}  // namespace

TEST(Soak, RandomInputOverBothScreensEndsOnlyWhenToldAndLeavesNothingBehind)
{
    SoakOptions options;
    options.seed = SeedFromEnvironment(20261222);
    options.duration = 100 * 1000;
    options.longestRun = 35 * 1000;
    options.longestPause = 3000;
    SCOPED_TRACE("soak seed " + std::to_string(options.seed));
    const SoakFigures figures = RunSoak(options);
    ASSERT_EQ(figures.failure, "") << "repeat with TOURBELIN_SOAK_SEED=" << figures.failingSeed;
    // The soak really went round: runs ended by design, and round trips
    // checked twice over for what they leave behind.
    EXPECT_GE(figures.runs, 3u);
    EXPECT_GE(figures.trips, 1u);
    std::printf("soak: %llu events in %llu bursts, %llu round trips (%llu checked twice), %llu runs, %llu ms\n",
                static_cast<unsigned long long>(figures.events), static_cast<unsigned long long>(figures.bursts),
                static_cast<unsigned long long>(figures.roundTrips), static_cast<unsigned long long>(figures.trips),
                static_cast<unsigned long long>(figures.runs), static_cast<unsigned long long>(figures.virtualTime));
}
