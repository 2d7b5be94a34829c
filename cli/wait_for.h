#pragma once
// How the checker's threads wait for each other: on a count that another thread advances.

#include <atomic>   // std::atomic
#include <cstddef>  // std::size_t
#include <thread>   // std::this_thread::yield

namespace checker {

// A thread mostly waits for another to finish a chunk, which takes a few milliseconds at most.
// A few yields catch a count that moves at once; after them the thread sleeps until the count
// moves, so that on a busy machine a waiting thread takes no processor time from the others.
inline constexpr int kYieldsBeforeSleeping = 16;

// Sleeps while `count` holds `seen`, on the system's own call (cli/posix/, cli/win32/); it may
// also wake for nothing. The count is compared and the thread put to sleep in one step, so that
// a WakeAllWaiting that comes in between is never lost.
void SleepWhileUnchanged(const std::atomic<std::size_t>& count, std::size_t seen);
// Wakes every thread asleep on `count`, after the count has moved.
void WakeAllWaiting(std::atomic<std::size_t>& count);

// Returns the first value of `count` for which `ready` holds.
template <typename Ready>
std::size_t WaitFor(const std::atomic<std::size_t>& count, Ready ready) {
  std::size_t seen = count.load(std::memory_order_acquire);
  for (int yields = 0; !ready(seen); seen = count.load(std::memory_order_acquire)) {
    if (yields < kYieldsBeforeSleeping) {
      ++yields;
      std::this_thread::yield();
    } else {
      SleepWhileUnchanged(count, seen);
    }
  }
  return seen;
}

}  // namespace checker
