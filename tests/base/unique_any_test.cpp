#include "base/unique_any.h"

#include <gtest/gtest.h>

#include <utility>  // std::move
#include <vector>   // std::vector

namespace {

// Handles are small numbers, 0 holds nothing; each close is noted, and the handle 13 refuses
// to close.
std::vector<int>& Closed() {
  static std::vector<int> closed;
  return closed;
}

struct NumberTraits {
  using Handle = int;
  static int Invalid() { return 0; }
  static bool IsValid(int handle) { return handle != 0; }
  static bool Close(int handle) {
    Closed().push_back(handle);
    return handle != 13;
  }
};

using UniqueNumber = base::UniqueAny<NumberTraits>;

class UniqueAnyTest : public ::testing::Test {
 protected:
  void SetUp() override { Closed().clear(); }
};

TEST_F(UniqueAnyTest, ClosesWhatItHoldsOnceAndNothingElse) {
  {
    const UniqueNumber empty;
    const UniqueNumber held(7);
    EXPECT_FALSE(empty.Valid());
    EXPECT_EQ(held.Get(), 7);
  }
  EXPECT_EQ(Closed(), std::vector<int>{7});
}

TEST_F(UniqueAnyTest, AMoveHandsTheHandleOverWithoutClosingIt) {
  {
    UniqueNumber first(1);
    UniqueNumber second(std::move(first));
    EXPECT_TRUE(Closed().empty());
    UniqueNumber third(3);
    third = std::move(second);  // closes 3, takes 1
    EXPECT_EQ(Closed(), std::vector<int>{3});
    EXPECT_EQ(third.Get(), 1);
  }
  EXPECT_EQ(Closed(), (std::vector<int>{3, 1}));
}

TEST_F(UniqueAnyTest, ResetReleaseAndCloseSayWhatBecameOfTheHandle) {
  UniqueNumber number(4);
  number.Reset(5);
  EXPECT_EQ(Closed(), std::vector<int>{4});
  EXPECT_EQ(number.Release(), 5);
  EXPECT_FALSE(number.Valid());
  EXPECT_TRUE(number.Close());  // nothing held: nothing to fail
  number.Reset(13);
  EXPECT_FALSE(number.Close());
  EXPECT_FALSE(number.Valid());
  EXPECT_EQ(Closed(), (std::vector<int>{4, 13}));
}

}  // namespace
