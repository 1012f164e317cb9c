#pragma once

#include <cstdint>

// Heap allocations made by the benchmark program so far: the program replaces the global
// allocation functions with counting ones (UnitsBench.cpp).
uint64_t AllocationCount();
