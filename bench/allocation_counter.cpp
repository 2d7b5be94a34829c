#include "bench/allocation_counter.h"

#include <atomic>   // std::atomic
#include <cstdlib>  // std::malloc, std::free
#include <new>      // std::bad_alloc

// Kept apart from the benchmarks so that the compiler cannot inline the replacements into
// their callers and mistake the malloc and free below for mismatched new and delete.
namespace {

// The replaced operator new counts into it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::atomic<std::size_t> g_allocations{0};

}  // namespace

namespace bench {

std::size_t HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace bench

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): a replacement operator new stands on malloc
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): the blocks come from the malloc above
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
// NOLINTEND(cppcoreguidelines-no-malloc)
