#pragma once

#include <cstdint>

// Heap allocations made by the benchmark program so far: the program replaces the global
// allocation functions with counting ones (UnitsBench.cpp).
uint64_t AllocationCount();

// Bytes of heap the program holds now, as the allocator sized the blocks, and the most it
// has held since the last ResetHeapPeak (which starts the peak at what is held then).
uint64_t HeapBytesHeld();
uint64_t HeapBytesPeak();
void ResetHeapPeak();
