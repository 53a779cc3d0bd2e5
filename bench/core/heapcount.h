#pragma once

// The number of heap allocations the program has made so far; the counting
// operator new lives in heapcount.cpp.
long HeapAllocations();
