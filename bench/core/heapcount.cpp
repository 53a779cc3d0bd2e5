#include "bench/core/heapcount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gHeapAllocations{0};

} // namespace

long HeapAllocations()
{
    return gHeapAllocations.load(std::memory_order_relaxed);
}

// Replaces the global allocator so a benchmark can show that the code it
// times allocates nothing.
void* operator new(std::size_t size)
{
    gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
