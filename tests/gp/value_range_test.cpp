#include "gp/value_range.h"

#include <gtest/gtest.h>

#include <charconv>  // std::from_chars
#include <optional>  // std::optional
#include <string>    // std::string

#include "gp/decimal.h"

namespace {

using gp::Range;

constexpr Range kAngle{0, 360, false, true};
constexpr Range kInclination{0, 180, false, false};
constexpr Range kEccentricity{0, 1, false, true};
constexpr Range kPositive{0, 1e300, true, false};
constexpr Range kAroundMinusTwo{-2, -1, true, false};
constexpr Range kHalves{0.5, 2.5, false, true};

// The answer of the value read as the nearest double.
bool DoubleInRange(const std::string& text, const Range& range) {
  double value = 0;
  (void)std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), text.data() + text.size(), value);
  return (range.lowOpen ? value > range.low : value >= range.low) &&
         (range.highOpen ? value < range.high : value <= range.high);
}

TEST(ValueRange, AnswersAtAndAroundEveryBound) {
  struct Case {
    const char* text;
    Range range;
    bool in;
  };
  const Case cases[] = {
      {"0", kAngle, true},
      {"-0", kAngle, true},  // a negative zero is a zero
      {"-0.000", kPositive, false},
      {"359.9999", kAngle, true},
      {"360", kAngle, false},
      {"360.0000", kAngle, false},
      {"360.0001", kAngle, false},
      {"0360", kAngle, false},
      {"-0.0001", kAngle, false},
      {"180", kInclination, true},
      {"180.0000", kInclination, true},
      {"180.00001", kInclination, false},
      {"+97.5", kInclination, true},
      {".99999999", kEccentricity, true},
      {"1.", kEccentricity, false},
      {".0001302", kEccentricity, true},
      {"1.5", kEccentricity, false},
      {"1E0", kEccentricity, false},
      {"9.9E-1", kEccentricity, true},
      {"1e-400", kPositive, false},  // no double is that small: it reads as zero
      {"0.0000001", kPositive, true},
      {"15.49477581", kPositive, true},
      {"123456789012345", kPositive, true},
      {"-1.5", kAroundMinusTwo, true},
      {"-2", kAroundMinusTwo, false},
      {"-1", kAroundMinusTwo, true},
      {"-1.0001", kAroundMinusTwo, true},
      {"-0.9999", kAroundMinusTwo, false},
      {"0.5", kHalves, true},
      {"2.5", kHalves, false},
      {"0.4999", kHalves, false},
      // More digits than a double keeps: the double's answer, as ever.
      {"359.99999999999999999", kAngle, false},
      {"179.999999999999", kInclination, true},
  };
  for (const Case& c : cases) {
    const std::optional<bool> in = gp::DecimalInRange(c.text, c.range);
    ASSERT_TRUE(in.has_value()) << c.text;
    EXPECT_EQ(*in, c.in) << c.text;
    EXPECT_EQ(*in, DoubleInRange(c.text, c.range)) << c.text;
  }
}

TEST(ValueRange, AnswersNothingForWhatIsNoNumber) {
  for (const char* text : {"", ".", "+", "-.", "1.2.3", "1e", "1e+", "e5", " 1", "1 ", "0x10",
                           "nan", "1,5", "1e99999", "12345678901234567890x"}) {
    EXPECT_FALSE(gp::DecimalInRange(text, kAngle).has_value()) << text;
    EXPECT_FALSE(gp::IsDecimalText(text)) << text;
  }
}

TEST(ValueRange, AgreesWithTheDoubleOnEveryFormNearTheBounds) {
  const Range ranges[] = {kAngle, kInclination, kEccentricity, kPositive, kAroundMinusTwo, kHalves};
  const char* const wholes[] = {"", "0", "1", "2", "00", "179", "180", "181", "359", "360", "361"};
  const char* const fractions[] = {"",     ".",     ".0",    ".5",
                                   ".000", ".0001", ".9999", ".99999999999999"};
  for (const char* sign : {"", "+", "-"}) {
    for (const char* whole : wholes) {
      for (const char* fraction : fractions) {
        const std::string text = std::string(sign) + whole + fraction;
        for (const Range& range : ranges) {
          const std::optional<bool> in = gp::DecimalInRange(text, range);
          ASSERT_EQ(in.has_value(), gp::IsDecimalText(text)) << text;
          if (in) {
            EXPECT_EQ(*in, DoubleInRange(text, range)) << text;
          }
        }
      }
    }
  }
}

}  // namespace
