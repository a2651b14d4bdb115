// The long soak: the whole program under seeded random input for 24 hours of
// virtual time (or as many as --hours says), in runs of the program of at most
// an hour (or --run-minutes), then its figures. A failure names the seed of
// its run; --seed=N (or TOURBELIN_SOAK_SEED) repeats it, and
// TOURBELIN_SOAK_TRACE=1 prints every burst on the way.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/app/soak_driver.h"

namespace {

constexpr plat::Millis kHour = 60 * 60 * 1000;

// The value of --name=value among the arguments, or null.
const char* Option(int argc, char** argv, const char* pszName)
{
    const std::size_t nLength = std::strlen(pszName);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], pszName, nLength) == 0 && argv[i][nLength] == '=')
            return argv[i] + nLength + 1;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    SoakOptions options;
    options.seed = 1;
    if (const char* pszSeed = std::getenv("TOURBELIN_SOAK_SEED"))
        options.seed = std::strtoull(pszSeed, nullptr, 10);
    if (const char* pszSeed = Option(argc, argv, "--seed"))
        options.seed = std::strtoull(pszSeed, nullptr, 10);
    const char* pszHours = Option(argc, argv, "--hours");
    const double dHours = pszHours ? std::strtod(pszHours, nullptr) : 24.0;
    options.duration = plat::Millis(dHours * double(kHour));
    const char* pszRunMinutes = Option(argc, argv, "--run-minutes");
    options.longestRun = plat::Millis((pszRunMinutes ? std::strtod(pszRunMinutes, nullptr) : 60.0) * 60000.0);

    std::printf("soak: seed %llu, %.2f hours of virtual time\n", static_cast<unsigned long long>(options.seed), dHours);
    const auto start = std::chrono::steady_clock::now();
    const SoakFigures figures = RunSoak(options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::printf("events       %llu\n", static_cast<unsigned long long>(figures.events));
    std::printf("bursts       %llu\n", static_cast<unsigned long long>(figures.bursts));
    std::printf("round trips  %llu\n", static_cast<unsigned long long>(figures.roundTrips));
    std::printf("runs         %llu\n", static_cast<unsigned long long>(figures.runs));
    std::printf("virtual time %.2f hours\n", double(figures.virtualTime) / double(kHour));
    std::printf("real time    %.1f s\n", elapsed.count());
    std::printf("samples      %llu, each as a fresh simulation opens after a round trip\n",
                static_cast<unsigned long long>(figures.samples));
    std::printf("first        %s\n", Describe(figures.first).c_str());
    std::printf("last         %s\n", Describe(figures.last).c_str());
    std::printf("largest heap %zu bytes\n", figures.largestHeap);
    std::printf("after runs   %s, the same after every run\n", Describe(figures.afterRun).c_str());
    std::printf("trips        %llu round trips checked to leave heap and handles as the one before\n",
                static_cast<unsigned long long>(figures.trips));
    if (!figures.failure.empty()) {
        std::printf("FAILED: %s\nrepeat with --seed=%llu\n", figures.failure.c_str(),
                    static_cast<unsigned long long>(figures.failingSeed));
        return 1;
    }
    return 0;
}
