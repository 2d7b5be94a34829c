#include "cli/wait_for.h"

#include <windows.h>

namespace checker {

// Not std::atomic::wait: where there is no futex, as on Windows, GCC 12's libstdc++ sleeps on a
// condition variable that notify_all signals without taking its mutex, so a wake that comes
// between the waiter's last look at the count and its sleep is lost, and the thread sleeps for
// good. WaitOnAddress compares and sleeps in one step.
static_assert(sizeof(std::atomic<std::size_t>) == sizeof(std::size_t) &&
              std::atomic<std::size_t>::is_always_lock_free);

void SleepWhileUnchanged(const std::atomic<std::size_t>& count, std::size_t seen) {
  // WaitOnAddress only reads the count, but its parameter is not const.
  WaitOnAddress(const_cast<std::atomic<std::size_t>*>(&count), &seen, sizeof seen, INFINITE);
}

void WakeAllWaiting(std::atomic<std::size_t>& count) { WakeByAddressAll(&count); }

}  // namespace checker
