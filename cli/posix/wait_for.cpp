#include "cli/wait_for.h"

namespace checker {

// The library's wait spins briefly itself, then sleeps on a futex.
void SleepWhileUnchanged(const std::atomic<std::size_t>& count, std::size_t seen) {
  count.wait(seen, std::memory_order_acquire);
}

void WakeAllWaiting(std::atomic<std::size_t>& count) { count.notify_all(); }

}  // namespace checker
