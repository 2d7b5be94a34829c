// The order in which the threads of a chunked run write their chunks: a thread waiting for its
// turn wakes when the turn comes, however often the threads take turns, and the chunks go out in
// the order of the input.

#include <gtest/gtest.h>

#include <chrono>       // std::chrono
#include <cstddef>      // std::size_t
#include <future>       // std::async, std::future
#include <string>       // std::string, std::to_string
#include <string_view>  // std::string_view

#include "cli/chunk_output.h"

namespace checker {
namespace {

// Keeps everything written to it, in one text.
class TextOutput final : public Output {
 public:
  TextOutput() : Output(kBufferBytes) {}
  std::string text;

 private:
  static constexpr std::size_t kBufferBytes = 64;
  void Deliver(std::string_view bytes) override { text.append(bytes); }
};

// Two threads take the chunks in turn, each waiting for the other's before it writes its own:
// every hand-over is one thread waking another, where a wake that comes just before its waiter
// falls asleep must not be lost. Should a thread sleep through its turn, the run is abandoned,
// which wakes it, and the test fails instead of hanging.
TEST(OutputOrder, EveryTurnWakesItsThread) {
  constexpr std::size_t kChunks = 20'000;
  TextOutput out;
  OutputOrder order(&out);
  const auto takeTurns = [&order](std::size_t first) {
    for (std::size_t chunk = first; chunk < kChunks; chunk += 2) {
      if (!order.WaitForTurn(chunk)) return false;
      order.Write(std::to_string(chunk) + "\n");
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
  ASSERT_TRUE(out.Flush());
  std::string expected;
  for (std::size_t chunk = 0; chunk < kChunks; ++chunk) expected += std::to_string(chunk) + "\n";
  EXPECT_TRUE(out.text == expected) << "the chunks went out in the order of the input";
}

// Without an output there is nothing to put in order: no chunk waits for the ones before it.
TEST(OutputOrder, NoChunkWaitsWithoutAnOutput) {
  OutputOrder order(nullptr);
  EXPECT_TRUE(order.WaitForTurn(7));
  order.Abandon();
  EXPECT_FALSE(order.WaitForTurn(0)) << "an abandoned run writes nothing";
}

}  // namespace
}  // namespace checker
