// The long soak: the whole program under seeded random input for 24 hours of
// virtual time (or as many as --hours says), in runs of the program of at most
// an hour (or --run-minutes), then its figures. A failure names the seed of
// its run; --seed=N (or TOURBELIN_SOAK_SEED) repeats it, and
// TOURBELIN_SOAK_TRACE=1 prints every burst on the way. An option is given
// as --name=value or --name value; anything else stops it with exit code 2.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tests/app/soak_driver.h"

namespace {

constexpr plat::Millis kHour = 60 * 60 * 1000;
constexpr const char* kUsage = "usage: bench_soak [--seed=N] [--hours=H] [--run-minutes=M]\n";

// The values given to --seed, --hours and --run-minutes, each written
// --name=value or --name value; null where an option is not given.
struct Arguments {
    const char* pszSeed = nullptr;
    const char* pszHours = nullptr;
    const char* pszRunMinutes = nullptr;
};

// False, having said why, for an argument it does not know or an option without its value.
bool ReadArguments(int argc, char** argv, Arguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const std::size_t nEquals = argument.find('=');
        const std::string_view name = argument.substr(0, nEquals);
        const char** ppszValue = name == "--seed"          ? &arguments.pszSeed
                                 : name == "--hours"       ? &arguments.pszHours
                                 : name == "--run-minutes" ? &arguments.pszRunMinutes
                                                           : nullptr;
        if (!ppszValue) {
            std::fprintf(stderr, "bench_soak: unknown argument %s\n%s", argv[i], kUsage);
            return false;
        }
        if (nEquals == std::string_view::npos && i + 1 == argc) {
            std::fprintf(stderr, "bench_soak: %s needs a value\n%s", argv[i], kUsage);
            return false;
        }
        *ppszValue = nEquals == std::string_view::npos ? argv[++i] : argv[i] + nEquals + 1;
    }
    return true;
}

// The whole text as a number above zero, or nothing (said on standard error).
std::optional<double> Positive(const char* pszName, const char* pszValue)
{
    char* pszEnd = nullptr;
    const double dValue = std::strtod(pszValue, &pszEnd);
    if (pszEnd == pszValue || *pszEnd != '\0' || !(dValue > 0.0)) {
        std::fprintf(stderr, "bench_soak: %s takes a number above 0, not \"%s\"\n", pszName, pszValue);
        return std::nullopt;
    }
    return dValue;
}

// The whole text as a seed, or nothing (said on standard error).
std::optional<std::uint64_t> Seed(const char* pszValue)
{
    char* pszEnd = nullptr;
    const unsigned long long nSeed = std::strtoull(pszValue, &pszEnd, 10);
    if (pszEnd == pszValue || *pszEnd != '\0' || *pszValue == '-') {
        std::fprintf(stderr, "bench_soak: a seed is a whole number, not \"%s\"\n", pszValue);
        return std::nullopt;
    }
    return nSeed;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!ReadArguments(argc, argv, arguments))
        return 2;
    const char* pszSeed = arguments.pszSeed ? arguments.pszSeed : std::getenv("TOURBELIN_SOAK_SEED");
    const std::optional<std::uint64_t> seed = pszSeed ? Seed(pszSeed) : std::optional<std::uint64_t>(1);
    const std::optional<double> hours = arguments.pszHours ? Positive("--hours", arguments.pszHours) : 24.0;
    const std::optional<double> runMinutes =
        arguments.pszRunMinutes ? Positive("--run-minutes", arguments.pszRunMinutes) : 60.0;
    if (!seed || !hours || !runMinutes)
        return 2;
    SoakOptions options;
    options.seed = *seed;
    const double dHours = *hours;
    options.duration = plat::Millis(dHours * double(kHour));
    options.longestRun = plat::Millis(*runMinutes * 60000.0);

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
