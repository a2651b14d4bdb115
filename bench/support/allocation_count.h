// Every heap allocation of a benchmark program linked with
// allocation_count.cpp is counted: malloc, calloc, realloc and the aligned
// forms, and through them operator new, in our code and in the libraries'.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

struct Allocations {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

// The allocations made so far by the whole program.
Allocations AllocationsSoFar();

// The counters "allocations per frame" and "bytes per frame": those made
// since the given point, per iteration of the benchmark.
void ReportAllocations(benchmark::State& state, const Allocations& since);

}  // namespace bench
