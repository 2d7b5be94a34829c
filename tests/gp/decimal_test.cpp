#include "gp/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  const char* input;
  const char* plain;  // PlainText, or nullptr when the input is no number
  const char* pointExponent;
  const char* json;
};

TEST(Decimal, ReadsAndWritesEveryFormOfANumber) {
  const TextCase cases[] = {
      {".0004737", "0.0004737", ".4737E-3", "0.0004737"},
      {"15.49273435", "15.49273435", ".1549273435E2", "15.49273435"},
      {".9113E-4", "0.00009113", ".9113E-4", "9.113e-5"},
      {"-.11606E-4", "-0.000011606", "-.11606E-4", "-1.1606e-5"},
      {"0", "0", "0", "0"},
      {"-0.000", "0", "0", "0"},  // a negative zero is a zero
      {"+3", "3", ".3E1", "3"},
      {"1.0e-5", "0.00001", ".1E-4", "1.0e-5"},
      {"0.00017172", "0.00017172", ".17172E-3", "0.00017172"},
      {"147.8590", "147.859", ".147859E3", "147.859"},
      {"2.", "2", ".2E1", "2"},
      {"1E+2", "100", ".1E3", "100"},
      {".", nullptr, nullptr, nullptr},
      {"", nullptr, nullptr, nullptr},
      {"1.5.2", nullptr, nullptr, nullptr},
      {"1e", nullptr, nullptr, nullptr},
      {"1e+-5", nullptr, nullptr, nullptr},
      {" 1", nullptr, nullptr, nullptr},
      {"0x10", nullptr, nullptr, nullptr},
      {"nan", nullptr, nullptr, nullptr},
      {"1e99999", nullptr, nullptr, nullptr},
      {"1e00009", "1000000000", ".1E10", "1000000000"},
      {"-", nullptr, nullptr, nullptr},
      {"+.5e-3", "0.0005", ".5E-3", "0.0005"},
  };
  for (const TextCase& c : cases) {
    const auto value = gp::ParseDecimal(c.input);
    ASSERT_EQ(value.has_value(), c.plain != nullptr) << c.input;
    EXPECT_EQ(gp::IsDecimalText(c.input), value.has_value()) << c.input;
    if (!value) continue;
    EXPECT_EQ(gp::PlainText(*value), c.plain) << c.input;
    EXPECT_EQ(gp::PointExponentText(*value), c.pointExponent) << c.input;
    EXPECT_EQ(gp::JsonNumberText(*value), c.json) << c.input;
  }
}

TEST(Decimal, ScalesByCuttingTowardZero) {
  struct Case {
    const char* input;
    int decimals;
    int maxDigits;
    const char* digits;  // nullptr: too many digits
  };
  const Case cases[] = {
      {".00013028", 7, 7, "1302"},  // as CelesTrak's set of the same record gives it
      {".0004737", 7, 7, "4737"},   {"0.9999999", 7, 7, "9999999"}, {"1", 7, 7, nullptr},
      {"51.63329", 4, 8, "516332"}, {"-0.00000001", 4, 8, "0"},     {"0", 4, 8, "0"},
  };
  for (const Case& c : cases) {
    const auto digits = gp::ScaledDigits(*gp::ParseDecimal(c.input), c.decimals, c.maxDigits);
    ASSERT_EQ(digits.has_value(), c.digits != nullptr) << c.input;
    if (digits) {
      EXPECT_EQ(*digits, c.digits) << c.input;
    }
  }
  EXPECT_EQ(gp::FixedText(*gp::ParseDecimal("4.978"), 4), "4.9780");
  const auto rounded = [](const char* text, int power, gp::Cut cut) {
    return gp::PlainText(gp::RoundedTo(*gp::ParseDecimal(text), power, cut));
  };
  EXPECT_EQ(rounded("0.00013166", -7, gp::Cut::kRound), "0.0001317");
  EXPECT_EQ(rounded("0.00013166", -7, gp::Cut::kTruncate), "0.0001316");
  EXPECT_EQ(rounded("-0.00000005", -7, gp::Cut::kRound), "-0.0000001");
  EXPECT_EQ(rounded("0.00000004", -7, gp::Cut::kRound), "0");
  EXPECT_EQ(rounded("9.9999", -3, gp::Cut::kRound), "10");
  EXPECT_EQ(rounded("0.0004", -3, gp::Cut::kRound), "0");
  EXPECT_EQ(rounded("0.0005", -3, gp::Cut::kRound), "0.001");
  EXPECT_EQ(rounded("12.5", 0, gp::Cut::kRound), "13");
  EXPECT_EQ(gp::FixedText(*gp::ParseDecimal("-.5"), 4), "-0.5000");
  EXPECT_EQ(gp::FixedText(*gp::ParseDecimal("-.00001"), 4), "0.0000");
}

}  // namespace
