// The numbers of a set as SGP4 takes them, against the standard library's correctly rounding
// reader, to the bit: every form of each field that a reading in place could take otherwise
// (blanks, signs, the point anywhere, digits up to the field's edges, a stray byte), every drag
// exponent of two characters, and bytes beside the fields that must not be read.

#include <gtest/gtest.h>

#include <bit>           // std::bit_cast
#include <charconv>      // std::from_chars, std::chars_format
#include <chrono>        // std::chrono::sys_days, year_month_day
#include <cmath>         // std::floor, std::pow
#include <cstdint>       // std::uint64_t
#include <numbers>       // std::numbers::pi
#include <optional>      // std::optional
#include <string>        // std::string, std::to_string
#include <string_view>   // std::string_view
#include <system_error>  // std::errc
#include <vector>        // std::vector

#include "tests/tle/tle_test_support.h"
#include "tle/field_columns.h"
#include "tle/mean_elements.h"

namespace {

using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;

// The number a field's text writes: blanks, then a "+", then a fixed-form number as
// std::from_chars reads it (a "-", digits, at most one point), taking the whole text.
std::optional<double> ReferenceDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Fixed form still takes "inf" and "nan": only digits, points and a leading "-" are numbers.
  if (text.find_first_not_of("0123456789.-") != std::string_view::npos ||
      text.find('-', 1) != std::string_view::npos) {
    return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Ten to a whole exponent that the format writes or whose power is exact, as the nearest
// double (the same on every platform); any other exponent as the platform's pow gives it.
double ReferencePowerOfTen(double exponent) {
  if (exponent == std::floor(exponent) && exponent >= -9 && exponent <= 22) {
    const std::string text = "1e" + std::to_string(static_cast<int>(exponent));
    double power = 0;
    std::from_chars(text.data(), text.data() + text.size(), power);
    return power;
  }
  return std::pow(10.0, exponent);
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::string WithField(std::string_view line, tle::FieldColumns field, std::string_view text) {
  std::string changed(line);
  changed.replace(static_cast<std::size_t>(field.first), text.size(), text);
  return changed;
}

// Texts of `width` characters: each prefix of blanks and signs before digits whose point
// stands at each place or nowhere, and each of those with one byte made a blank, a point, a
// sign or a letter.
std::vector<std::string> FieldTexts(int width) {
  static constexpr std::string_view kPrefixes[] = {"",   " ",  "   ", "+",  " +", "-", " -",
                                                   "+-", "-+", "--",  "++", "- ", "+ "};
  static constexpr std::string_view kDigitPatterns[] = {"98765432109876", "00000000000000",
                                                        "99999999999999"};
  std::vector<std::string> texts;
  for (const std::string_view prefix : kPrefixes) {
    const int digits = width - static_cast<int>(prefix.size());
    for (const std::string_view pattern : kDigitPatterns) {
      for (int point = -1; point < digits; ++point) {
        std::string body(pattern.substr(0, static_cast<std::size_t>(digits)));
        if (point >= 0) body[static_cast<std::size_t>(point)] = '.';
        texts.push_back(std::string(prefix) + body);
      }
    }
  }
  const std::size_t whole = texts.size();
  for (std::size_t row = 0; row < whole; row += 7) {
    for (std::size_t index = 0; index < texts[row].size(); ++index) {
      for (const char stray : {' ', '.', '+', '-', 'e'}) {
        std::string text = texts[row];
        text[index] = stray;
        texts.push_back(text);
      }
    }
  }
  return texts;
}

// The epoch's day count for AO-91's year, 2018, from the day of the year: the day's fraction
// added to the Julian date of the day's start, as the programs that read sets round it.
double ReferenceEpochDays(double dayOfYear) {
  using namespace std::chrono;
  constexpr double kJulianDateOfDayZero = 2433281.5;
  const int daysBefore =
      (sys_days{year{2018} / January / 1} - sys_days{year{1949} / December / 31}).count() - 1;
  const double wholeDays = std::floor(dayOfYear);
  return (kJulianDateOfDayZero + daysBefore + wholeDays + (dayOfYear - wholeDays)) -
         kJulianDateOfDayZero;
}

struct DecimalField {
  std::string_view what;
  int line;
  tle::FieldColumns columns;
  double (*fromNumber)(double);
  double sgp4::MeanElements::*member;
};

double Radians(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double RadiansPerMinute(double revolutionsPerDay) {
  return revolutionsPerDay / (1440.0 / (2.0 * std::numbers::pi));
}

constexpr tle::FieldColumns kEpochDayAndFraction{tle::kEpochDayColumns.first,
                                                 tle::kEpochColumns.last};

const DecimalField kDecimalFields[] = {
    {"epoch day", 1, kEpochDayAndFraction, ReferenceEpochDays, &sgp4::MeanElements::epochDays},
    {"inclination", 2, tle::kInclinationColumns, Radians, &sgp4::MeanElements::inclination},
    {"node", 2, tle::kNodeColumns, Radians, &sgp4::MeanElements::node},
    {"perigee", 2, tle::kPerigeeColumns, Radians, &sgp4::MeanElements::argumentOfPerigee},
    {"mean anomaly", 2, tle::kMeanAnomalyColumns, Radians, &sgp4::MeanElements::meanAnomaly},
    {"mean motion", 2, tle::kMeanMotionColumns, RadiansPerMinute, &sgp4::MeanElements::meanMotion},
};

TEST(MeanElementsForms, DecimalFieldsReadAsTheCorrectlyRoundingReader) {
  for (const DecimalField& field : kDecimalFields) {
    for (const std::string& text : FieldTexts(field.columns.Width())) {
      const std::string line1 =
          field.line == 1 ? WithField(kAo91Line1, field.columns, text) : std::string(kAo91Line1);
      const std::string line2 =
          field.line == 2 ? WithField(kAo91Line2, field.columns, text) : std::string(kAo91Line2);
      sgp4::MeanElements elements;
      const bool read = tle::ReadMeanElements(Line(line1), Line(line2), elements);
      const std::optional<double> number = ReferenceDecimal(text);
      ASSERT_EQ(read, number.has_value()) << field.what << " \"" << text << '"';
      if (read) {
        EXPECT_EQ(Bits(elements.*field.member), Bits(field.fromNumber(*number)))
            << field.what << " \"" << text << '"';
      }
    }
  }
}

TEST(MeanElementsForms, EccentricityIsSevenDigitsAfterAnAssumedPoint) {
  for (const std::string& text : FieldTexts(tle::kEccentricityColumns.Width())) {
    const std::string line2 = WithField(kAo91Line2, tle::kEccentricityColumns, text);
    sgp4::MeanElements elements;
    const bool read = tle::ReadMeanElements(Line(kAo91Line1), Line(line2), elements);
    const bool allDigits = text.find_first_not_of("0123456789") == std::string::npos;
    ASSERT_EQ(read, allDigits) << '"' << text << '"';
    if (read) {
      EXPECT_EQ(Bits(elements.eccentricity), Bits(*ReferenceDecimal("0." + text))) << text;
    }
  }
}

TEST(MeanElementsForms, DragTermForEveryExponentOfTwoCharacters) {
  static constexpr std::string_view kAlphabet = " +-.0123456789x";
  static constexpr char kSigns[] = {' ', '+', '-', '0', 'x'};
  static constexpr std::string_view kMantissas[] = {"00000", "00001", "48727", "99999",
                                                    " 4872", "4872 ", "+4872", "48.27"};
  for (const char sign : kSigns) {
    for (const std::string_view mantissa : kMantissas) {
      for (const char first : kAlphabet) {
        for (const char second : kAlphabet) {
          const std::string exponent{first, second};
          const std::string text = sign + std::string(mantissa) + exponent;
          const std::string line1 = WithField(kAo91Line1, tle::kDragTermColumns, text);
          sgp4::MeanElements elements;
          const bool read = tle::ReadMeanElements(Line(line1), Line(kAo91Line2), elements);
          const bool mantissaDigits =
              mantissa.find_first_not_of("0123456789") == std::string_view::npos;
          const std::optional<double> power = ReferenceDecimal(exponent);
          const bool readable =
              (sign == ' ' || sign == '+' || sign == '-') && mantissaDigits && power.has_value();
          ASSERT_EQ(read, readable) << '"' << text << '"';
          if (!read) continue;
          const double value = *ReferenceDecimal("0." + std::string(mantissa));
          const double expected = (sign == '-' ? -value : value) * ReferencePowerOfTen(*power);
          EXPECT_EQ(Bits(elements.bstar), Bits(expected)) << '"' << text << '"';
        }
      }
    }
  }
}

// A digit, a point or a sign in any column that is not one of the fields read changes none
// of the numbers: each field is read up to its own edges and no further.
TEST(MeanElementsForms, ColumnsBesideTheFieldsAreNotRead) {
  const auto read = [](const std::string& line1, const std::string& line2) {
    sgp4::MeanElements elements;
    EXPECT_TRUE(tle::ReadMeanElements(Line(line1), Line(line2), elements));
    return std::vector<std::uint64_t>{Bits(elements.epochDays),    Bits(elements.bstar),
                                      Bits(elements.inclination),  Bits(elements.node),
                                      Bits(elements.eccentricity), Bits(elements.argumentOfPerigee),
                                      Bits(elements.meanAnomaly),  Bits(elements.meanMotion)};
  };
  const std::vector<std::uint64_t> plain = read(std::string(kAo91Line1), std::string(kAo91Line2));
  const auto inAny = [](const auto& fields, int index) {
    for (const tle::FieldColumns field : fields) {
      if (field.Holds(index)) return true;
    }
    return false;
  };
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    for (const char byte : {'9', '.', '-'}) {
      if (!inAny(tle::kLine1MeanElementColumns, index)) {
        EXPECT_EQ(read(tle_test::With(kAo91Line1, index, byte), std::string(kAo91Line2)), plain)
            << "line 1, index " << index << ", '" << byte << "'";
      }
      if (!inAny(tle::kLine2MeanElementColumns, index)) {
        EXPECT_EQ(read(std::string(kAo91Line1), tle_test::With(kAo91Line2, index, byte)), plain)
            << "line 2, index " << index << ", '" << byte << "'";
      }
    }
  }
}

}  // namespace
