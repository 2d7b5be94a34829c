#include "tle/mean_elements.h"

#include <array>         // std::array
#include <charconv>      // std::from_chars
#include <cmath>         // std::pow, std::floor
#include <cstddef>       // std::size_t
#include <numbers>       // std::numbers::pi
#include <string_view>   // std::string_view
#include <system_error>  // std::errc

#include "tle/field_columns.h"

namespace tle {
namespace {

// The epoch's day of the year with its fraction; the drag term's mantissa between its sign and
// the exponent's sign and digit.
constexpr FieldColumns kEpochDayAndFractionColumns{kEpochDayColumns.first, kEpochColumns.last};
constexpr int kExponentPlaces = 2;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kMinutesPerDay = 1440.0;
// The Julian date of the day count's origin, 1949 December 31, 00:00 UT.
constexpr double kJulianDateOfDayZero = 2433281.5;

// A field's characters, copied out of the line's bytes; empty where the line is too short.
struct FieldText {
  std::array<char, 16> characters{};
  std::size_t length = 0;
  [[nodiscard]] std::string_view View() const { return {characters.data(), length}; }
};

FieldText TextOf(const LineBuffer& line, FieldColumns columns) {
  FieldText text;
  if (LineLength(line) <= columns.last) return text;
  for (int index = columns.first; index <= columns.last; ++index) {
    text.characters.at(text.length++) = static_cast<char>(line[index]);
  }
  return text;
}

// A decimal number that may have blanks before it and a sign, digits and one point: nothing
// that std::from_chars would also take, such as "inf" or an exponent. Its digits as a whole
// number divided by a power of ten, both exact, give the nearest double to it, as from_chars
// would, for less work; a number of more digits goes through from_chars.
bool ReadDecimal(std::string_view text, double& value) {
  static constexpr std::array<double, 16> kPowersOfTen{
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view number = text.substr(negative ? 1 : 0);
  long long digits = 0;
  int count = 0;
  int places = -1;  // after the point; -1 before it
  for (const char c : number) {
    if (c == '.' && places < 0) {
      places = 0;
    } else if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      ++count;
      if (places >= 0) ++places;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  if (count >= static_cast<int>(kPowersOfTen.size())) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
  }
  value = static_cast<double>(digits) / kPowersOfTen.at(places < 0 ? 0 : places);
  if (negative) value = -value;
  return true;
}

// "0." and the digits, with the sign before: the eccentricity and the drag term's mantissa,
// whose point the format leaves out.
bool ReadAssumedPoint(char sign, std::string_view digits, double& value) {
  std::array<char, 16> text{};
  if (digits.size() + 3 > text.size()) return false;
  std::size_t length = 0;
  text[length++] = sign == '-' ? '-' : '0';
  text[length++] = '0';
  text[length++] = '.';
  for (const char c : digits) text[length++] = c;
  return ReadDecimal({text.data(), length}, value);
}

// The days from 1949 December 31, 00:00, to the day before 1 January of `year` (1957 to 2056,
// whose leap years are those divisible by 4).
int DaysBeforeYear(int year) {
  constexpr int kFirstYear = 1950;
  return 365 * (year - kFirstYear) + (year - 1) / 4 - (kFirstYear - 1) / 4;
}

bool ReadEpoch(const LineBuffer& line1, double& days) {
  double dayOfYear = 0;
  if (!IsDigit(line1[kEpochYearColumns.first]) || !IsDigit(line1[kEpochYearColumns.last]) ||
      !ReadDecimal(TextOf(line1, kEpochDayAndFractionColumns).View(), dayOfYear)) {
    return false;
  }
  // SGP4's readers take two digits for 1957, the year of the first satellite, to 2056, where
  // the epoch as shown takes them for 1950 to 2049: the years 50 to 56 are the 2050s here.
  constexpr int kFirstYearOfTheNineteenHundreds = 57;
  const int twoDigits = ReadDigitRun(line1, kEpochYearColumns.first, kEpochYearColumns.last);
  const int year = twoDigits + (twoDigits < kFirstYearOfTheNineteenHundreds ? 2000 : 1900);
  // The day's fraction is added to the Julian date of the day's start, and the day count taken
  // from their sum, so that the epoch rounds as the programs that read element sets round it.
  const double wholeDays = std::floor(dayOfYear);
  const double dayStart = kJulianDateOfDayZero + DaysBeforeYear(year) + wholeDays;
  days = (dayStart + (dayOfYear - wholeDays)) - kJulianDateOfDayZero;
  return true;
}

bool ReadDrag(std::string_view text, double& bstar) {
  if (text.size() <= kExponentPlaces + 1) return false;
  const std::string_view mantissa = text.substr(1, text.size() - 1 - kExponentPlaces);
  const std::string_view exponentText = text.substr(text.size() - kExponentPlaces);
  double exponent = 0;
  double value = 0;
  if (!ReadAssumedPoint(text.front(), mantissa, value) ||
      (text.front() != ' ' && text.front() != '+' && text.front() != '-') ||
      !ReadDecimal(exponentText, exponent)) {
    return false;
  }
  bstar = value * std::pow(10.0, exponent);
  return true;
}

bool ReadAngle(std::string_view text, double& radians) {
  double degrees = 0;
  if (!ReadDecimal(text, degrees)) return false;
  radians = degrees * kRadiansPerDegree;
  return true;
}

}  // namespace

bool ReadMeanElements(const LineBuffer& line1, const LineBuffer& line2,
                      sgp4::MeanElements& elements) {
  // Each field's text lives to the end of the condition that reads it.
  double revolutionsPerDay = 0;
  if (!ReadEpoch(line1, elements.epochDays) ||
      !ReadDrag(TextOf(line1, kDragTermColumns).View(), elements.bstar) ||
      !ReadAngle(TextOf(line2, kInclinationColumns).View(), elements.inclination) ||
      !ReadAngle(TextOf(line2, kNodeColumns).View(), elements.node) ||
      !ReadAssumedPoint(' ', TextOf(line2, kEccentricityColumns).View(), elements.eccentricity) ||
      !ReadAngle(TextOf(line2, kPerigeeColumns).View(), elements.argumentOfPerigee) ||
      !ReadAngle(TextOf(line2, kMeanAnomalyColumns).View(), elements.meanAnomaly) ||
      !ReadDecimal(TextOf(line2, kMeanMotionColumns).View(), revolutionsPerDay)) {
    return false;
  }
  elements.meanMotion = revolutionsPerDay / (kMinutesPerDay / (2.0 * std::numbers::pi));
  return true;
}

}  // namespace tle
