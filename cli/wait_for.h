#pragma once
// How the checker's threads wait for each other: on a count that another thread advances.

#include <atomic>   // std::atomic
#include <cstddef>  // std::size_t
#include <thread>   // std::this_thread::yield

namespace batch {

// A thread mostly waits for another to finish a chunk, which takes a few milliseconds at most;
// waking a sleeping thread can take a good part of that on a virtual machine, and a scheduler
// that wakes each thread on the other's core would run them in turn. So a waiting thread first
// yields its core for a while and sleeps only when the wait drags on.
inline constexpr int kYieldsBeforeSleeping = 1 << 14;

// Returns the first value of `count` for which `ready` holds.
template <typename Ready>
std::size_t WaitFor(const std::atomic<std::size_t>& count, Ready ready) {
  std::size_t seen = count.load(std::memory_order_acquire);
  for (int yields = 0; !ready(seen); seen = count.load(std::memory_order_acquire)) {
    if (yields < kYieldsBeforeSleeping) {
      ++yields;
      std::this_thread::yield();
    } else {
      count.wait(seen, std::memory_order_acquire);
    }
  }
  return seen;
}

}  // namespace batch
