#include "bench/core/allocationcount.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t gAllocations = 0;

} // namespace

std::size_t AllocationCount()
{
    return gAllocations;
}

// Replaced for the whole benchmark program, so a benchmark can tell whether ours allocated.
void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
