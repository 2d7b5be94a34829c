// Whether SGP4 can start from a set: each condition of its initialisation and its step at the
// epoch, on sets that differ from a sound one in the element that decides. python3-sgp4 gives
// the same error for each.

#include <gtest/gtest.h>

#include <algorithm>    // std::copy
#include <array>        // std::array
#include <cstdio>       // std::snprintf
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "sgp4/propagate.h"
#include "tests/support/ao91_set.h"
#include "tests/support/case_name.h"
#include "tle/mean_elements.h"
#include "tle/strict_sgp4.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct StartCase {
  std::string_view what;
  std::string_view line2;
  sgp4::Error error;
};

// AO-91's line 2, with one element changed.
constexpr StartCase kStartCases[] = {
    {"sound set starts", "2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6933",
     sgp4::Error::kNone},
    {"eccentricity near one in low orbit has negative semi-latus rectum",
     "2 43017  97.6961 302.6011 9990000  84.4275 278.6759 14.77823083  6930",
     sgp4::Error::kSemiLatusRectum},
    {"eccentricity near one in deep space leaves one with the sun and moon",
     "2 43017  97.6961 302.6011 9999999  84.4275 278.6759  0.37800000  6931",
     sgp4::Error::kPerturbedEccentricity},
    {"mean motion too high starts below the surface",
     "2 43017  97.6961 302.6011 0262055  84.4275 278.6759 17.50000000  6933",
     sgp4::Error::kDecayed},
};

class StartErrorTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartErrorTest, GivesTheConditionThatDecides) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  std::copy(test_support::kAo91Line1.begin(), test_support::kAo91Line1.end(), line1.begin());
  std::copy(GetParam().line2.begin(), GetParam().line2.end(), line2.begin());
  sgp4::MeanElements elements;
  ASSERT_TRUE(tle::ReadMeanElements(line1, line2, elements));
  EXPECT_EQ(sgp4::StartError(elements), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Sgp4Start, StartErrorTest, testing::ValuesIn(kStartCases),
                         test_support::CaseName{});

// The strict rule reads a set's fields as the theory does even where a point is out of its
// place, and the quick bounds read digits instead: with any point of the fields that SGP4
// reads replaced, the rule gives the theory's answer for the numbers the fields then hold, or
// none where one is no number. The bases are sound, decayed and refused sets.
TEST(Sgp4Start, StrictRuleReadsTheFieldsAsTheTheory) {
  constexpr std::string_view kBases[] = {
      "2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6933",
      "2 43017  97.6961 302.6011 3000000  84.4275   0.0000 14.00000000  6933",
      "2 43017  97.6961 302.6011 9990000  84.4275 278.6759 14.77823083  6930"};
  // The epoch's point, the drag term's exponent sign, and the points of line 2's angles and
  // mean motion, as 0-based indices of line 1 and of line 2.
  constexpr int kLine1Points[] = {23, 59};
  constexpr int kLine2Points[] = {11, 20, 37, 46, 54};
  const auto check = [](std::string_view line1Text, std::string_view line2Text) {
    tle::LineBuffer line1{};
    tle::LineBuffer line2{};
    std::copy(line1Text.begin(), line1Text.end(), line1.begin());
    std::copy(line2Text.begin(), line2Text.end(), line2.begin());
    sgp4::MeanElements elements;
    const sgp4::Error theory = tle::ReadMeanElements(line1, line2, elements)
                                   ? sgp4::StartError(elements)
                                   : sgp4::Error::kNone;
    EXPECT_EQ(tle::Sgp4StartError(line1, line2), theory) << line1Text << "\n" << line2Text;
  };
  for (const std::string_view base : kBases) {
    for (const char byte : {'0', '7', ',', ' ', '+'}) {
      for (const int index : kLine1Points) {
        std::string line1(test_support::kAo91Line1);
        line1[static_cast<std::size_t>(index)] = byte;
        check(line1, base);
      }
      for (const int index : kLine2Points) {
        std::string line2(base);
        line2[static_cast<std::size_t>(index)] = byte;
        check(test_support::kAo91Line1, line2);
      }
    }
  }
}

// The strict rule decides most sets from a table of cells of eccentricity, mean motion and
// inclination, by the set's mean anomaly alone: swept along the whole turn in steps of under
// two hundredths of a degree, across both of its cell's thresholds, sets of cells in each of
// the bounds' conditions, and on both sides of the cells' edges, get the theory's answer.
TEST(Sgp4Start, StrictRuleDecidesAsTheTheoryAlongTheTurn) {
  struct Base {
    const char* eccentricity;  // the columns' seven digits
    const char* meanMotion;    // eleven columns
    const char* inclination;   // eight columns
  };
  constexpr Base kBases[] = {
      {"2100000", "14.25000000", " 37.5000"},  // a low orbit, prograde
      {"3100000", "12.25000000", "162.5000"},  // a low orbit, retrograde
      {"0900000", "17.90000000", " 10.0000"},  // mostly below the surface
      {"6100000", " 6.25000000", " 37.5000"},  // across 225 minutes
      {"7100000", " 3.25000000", " 62.5000"},  // deep space
      // Either side of a cell's edge in each element, and of the table's last edges.
      {"1999999", "14.00000000", " 37.5000"},
      {"2000000", "14.00000000", " 37.5000"},
      {"2100000", "13.99999999", " 37.5000"},
      {"2100000", "14.00000000", " 24.9999"},
      {"2100000", "14.25000000", " 25.0000"},
      {"9799999", " 1.00000000", " 62.5000"},
      {"9800000", " 1.00000000", " 62.5000"},
      {"0900000", "17.99999999", " 10.0000"},
      {"0900000", "18.00000000", " 10.0000"},
      {"2100000", "14.25000000", "174.9999"},
      {"2100000", "14.25000000", "175.0000"},
  };
  constexpr int kStep = 193;  // ten-thousandths of a degree
  constexpr int kWholeTurn = 3'600'000;
  tle::LineBuffer line1{};
  std::copy(test_support::kAo91Line1.begin(), test_support::kAo91Line1.end(), line1.begin());
  for (const Base& base : kBases) {
    std::string text(kStartCases[0].line2);
    text.replace(26, 7, base.eccentricity);
    text.replace(52, 11, base.meanMotion);
    text.replace(8, 8, base.inclination);
    int starts = 0;
    int decays = 0;
    for (int anomaly = 0; anomaly < kWholeTurn; anomaly += kStep) {
      std::array<char, 9> digits{};
      (void)std::snprintf(digits.data(), digits.size(), "%3d.%04d", anomaly / 10'000,
                          anomaly % 10'000);
      text.replace(43, 8, digits.data());
      tle::LineBuffer line2{};
      std::copy(text.begin(), text.end(), line2.begin());
      sgp4::MeanElements elements;
      ASSERT_TRUE(tle::ReadMeanElements(line1, line2, elements));
      const sgp4::Error theory = sgp4::StartError(elements);
      starts += theory == sgp4::Error::kNone;
      decays += theory == sgp4::Error::kDecayed;
      ASSERT_EQ(tle::Sgp4StartError(line1, line2), theory) << text;
    }
    EXPECT_GT(starts, 0) << base.eccentricity;
    EXPECT_GT(decays, 0) << base.eccentricity;
  }
}

}  // namespace
