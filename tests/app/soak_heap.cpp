// By the sanitizer's allocator under AddressSanitizer, else through operator
// new, each block with its requested size kept in front of it. The C
// library's figures would not do: they count its per-thread cache of freed
// blocks as in use, and its blocks may be a little larger than asked for.
// Kept apart from the code that allocates, so the compiler does not inline
// these operators into it.
#include "tests/app/soak_heap.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

#ifdef SOAK_UNDER_ASAN

#include <sanitizer/allocator_interface.h>

std::size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }

#else

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<std::size_t> g_nHeapBytes{0};
// Keeps the block after it aligned as malloc's blocks are.
constexpr std::size_t kSizeHeader = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t nSize)
{
    auto* pBlock = static_cast<unsigned char*>(std::malloc(kSizeHeader + nSize));
    if (!pBlock)
        throw std::bad_alloc();
    std::memcpy(pBlock, &nSize, sizeof nSize);
    g_nHeapBytes.fetch_add(nSize, std::memory_order_relaxed);
    return pBlock + kSizeHeader;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    unsigned char* pBlock = static_cast<unsigned char*>(p) - kSizeHeader;
    std::size_t nSize = 0;
    std::memcpy(&nSize, pBlock, sizeof nSize);
    g_nHeapBytes.fetch_sub(nSize, std::memory_order_relaxed);
    std::free(pBlock);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

std::size_t HeapInUse() { return g_nHeapBytes.load(std::memory_order_relaxed); }

#endif
