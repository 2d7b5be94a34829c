// What the checker asks of Linux that a test can check by itself.

#include "cli/file_layer.h"

#include <gtest/gtest.h>
#include <sched.h>  // sched_getaffinity, sched_setaffinity, sched_getcpu, CPU_SET, CPU_COUNT

namespace checker {
namespace {

// `taskset` or a container may leave the checker fewer processors than the machine has; it then
// starts a thread for each of those alone.
TEST(FileLayer, CountsOnlyTheProcessorsItMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(::sched_getcpu(), &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned onOne = UsableProcessors();
  ASSERT_EQ(::sched_setaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(onOne, 1U);
  EXPECT_EQ(UsableProcessors(), static_cast<unsigned>(CPU_COUNT(&allowed)));
}

}  // namespace
}  // namespace checker
