// The numbers of a set as SGP4 takes them, and the fields that are not numbers.

#include "tle/mean_elements.h"

#include <gtest/gtest.h>

#include <numbers>      // std::numbers::pi
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;
using tle_test::With;

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(MeanElements, ReadsEveryFieldInTheTheorysUnits) {
  sgp4::MeanElements e;
  ASSERT_TRUE(tle::ReadMeanElements(Line(kAo91Line1), Line(kAo91Line2), e));
  // 2018 day 4.5: 68 years of days since the last day of 1949, 17 of them leap years.
  EXPECT_NEAR(e.epochDays, 68 * 365 + 17 + 4.50934508, 1e-9);
  EXPECT_DOUBLE_EQ(e.bstar, 0.48727e-4);
  EXPECT_DOUBLE_EQ(e.inclination, 97.6961 * kDegree);
  EXPECT_DOUBLE_EQ(e.node, 302.6011 * kDegree);
  EXPECT_DOUBLE_EQ(e.eccentricity, 0.0262055);
  EXPECT_DOUBLE_EQ(e.argumentOfPerigee, 84.4275 * kDegree);
  EXPECT_DOUBLE_EQ(e.meanAnomaly, 278.6759 * kDegree);
  EXPECT_DOUBLE_EQ(e.meanMotion, 14.77823083 * 2.0 * std::numbers::pi / 1440.0);
}

TEST(MeanElements, ReadsTheDragTermsSignAndExponent) {
  sgp4::MeanElements e;
  const std::string line1 = With(With(kAo91Line1, 53, '-'), 60, '3');
  ASSERT_TRUE(tle::ReadMeanElements(Line(line1), Line(kAo91Line2), e));
  EXPECT_DOUBLE_EQ(e.bstar, -0.48727e-3);
}

struct UnreadableCase {
  std::string_view what;
  int line;
  int index;
  char replacement;
};

constexpr UnreadableCase kUnreadableCases[] = {
    {"letter in the mean motion", 2, 55, 'O'},
    {"blank inside the eccentricity", 2, 28, ' '},
    {"exponent letter in the inclination", 2, 12, 'e'},
    {"second point in the node", 2, 22, '.'},
    {"letter in the drag term's exponent", 1, 60, 'x'},
    {"blank in the epoch's year", 1, 19, ' '},
};

class UnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTest, IsNotANumber) {
  const UnreadableCase& c = GetParam();
  const std::string line1 =
      c.line == 1 ? With(kAo91Line1, c.index, c.replacement) : std::string(kAo91Line1);
  const std::string line2 =
      c.line == 2 ? With(kAo91Line2, c.index, c.replacement) : std::string(kAo91Line2);
  sgp4::MeanElements e;
  EXPECT_FALSE(tle::ReadMeanElements(Line(line1), Line(line2), e));
}

INSTANTIATE_TEST_SUITE_P(MeanElements, UnreadableTest, testing::ValuesIn(kUnreadableCases),
                         test_support::CaseName{});

TEST(MeanElements, ShortLineIsNotRead) {
  sgp4::MeanElements e;
  EXPECT_FALSE(tle::ReadMeanElements(Line(kAo91Line1), Line(kAo91Line2.substr(0, 60)), e));
}

}  // namespace
