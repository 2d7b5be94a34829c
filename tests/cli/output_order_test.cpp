// The order in which the threads of a chunked run hand their chunks on: a thread waiting for its
// turn wakes when the turn comes, however often the threads take turns.

#include <gtest/gtest.h>

#include <chrono>   // std::chrono
#include <cstddef>  // std::size_t
#include <future>   // std::async, std::future
#include <thread>   // std::thread

#include "cli/chunk_output.h"

namespace checker {
namespace {

// Two threads take the chunks in turn, each waiting for the other's before it finishes its own:
// every hand-over is one thread waking another, where a wake that comes just before its waiter
// falls asleep must not be lost. Should a thread sleep through its turn, the run is abandoned,
// which wakes it, and the test fails instead of hanging.
TEST(OutputOrder, EveryTurnWakesItsThread) {
  constexpr std::size_t kChunks = 200'000;
  OutputOrder order(nullptr);
  const auto takeTurns = [&order](std::size_t first) {
    for (std::size_t chunk = first; chunk < kChunks; chunk += 2) {
      if (!order.WaitForTurn(chunk)) return false;
      order.Finish(chunk);
    }
    return true;
  };
  std::future<bool> odd = std::async(std::launch::async, takeTurns, 1);
  std::future<bool> even = std::async(std::launch::async, takeTurns, 0);
  const bool done = odd.wait_for(std::chrono::minutes(1)) == std::future_status::ready &&
                    even.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
  if (!done) order.Abandon();
  EXPECT_TRUE(done) << "a thread slept through its turn";
  EXPECT_EQ(odd.get(), done);
  EXPECT_EQ(even.get(), done);
}

}  // namespace
}  // namespace checker
