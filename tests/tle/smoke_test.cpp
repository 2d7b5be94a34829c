/*
 * Computes both checksum digits of the template set and requires each line to hold its own
 * already.
 */
#include <gtest/gtest.h>

#include "tle/checksum.h"
#include "tle/template_set.h"

TEST(Template, ChecksumDigitsAreNineAndThree) {
  int digit1 = -1;
  int digit2 = -1;
  EXPECT_TRUE(tle::ComputeLineChecksum(tle::kTemplateLine1, digit1));
  EXPECT_TRUE(tle::ComputeLineChecksum(tle::kTemplateLine2, digit2));
  EXPECT_EQ(digit1, 9);
  EXPECT_EQ(digit2, 3);
}
