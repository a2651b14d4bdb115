// The C library's allocator, counted: the program's malloc family takes the
// place of the C library's for every library in the process and passes each
// call on to the C library's own entry points. Counting at this level sees
// operator new (which calls malloc) and whatever the C libraries allocate.
#include "bench/support/allocation_count.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::uint64_t> g_count{0};
std::atomic<std::uint64_t> g_bytes{0};

void Count(std::size_t bytes)
{
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(bytes, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    Count(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count(count * size);
    return __libc_calloc(count, size);
}

// A call that may move the block is an allocation; one that only frees it is not.
void* realloc(void* block, std::size_t size) noexcept
{
    if (size != 0 || block == nullptr)
        Count(size);
    return __libc_realloc(block, size);
}

void free(void* block) noexcept { __libc_free(block); }

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Count(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Count(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    Count(size);
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr)
        return ENOMEM;
    *result = block;
    return 0;
}

}  // extern "C"

namespace bench {

Allocations AllocationsSoFar()
{
    return {g_count.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

void ReportAllocations(benchmark::State& state, const Allocations& since)
{
    const Allocations now = AllocationsSoFar();
    state.counters["allocations per frame"] =
        benchmark::Counter(double(now.count - since.count), benchmark::Counter::kAvgIterations);
    state.counters["bytes per frame"] =
        benchmark::Counter(double(now.bytes - since.bytes), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
