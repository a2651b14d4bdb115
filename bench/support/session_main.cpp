// The benchmarks' main: the whole run in one platform session on a memory
// display; a benchmark that needs a display of its own makes a session inside it.
#include <benchmark/benchmark.h>

#include "platform/display/memory_display.h"
#include "platform/session/session.h"

int main(int argc, char** argv)
{
    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
