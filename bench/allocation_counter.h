#pragma once
// Counts every heap allocation of the process: a benchmark linked with allocation_counter.cpp
// replaces the global operator new, so that it can report allocations per run.

#include <cstddef>  // std::size_t

namespace bench {

// The number of allocations through operator new since the program started.
std::size_t HeapAllocations();

}  // namespace bench
