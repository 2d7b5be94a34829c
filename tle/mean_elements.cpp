#include "tle/mean_elements.h"

#include <algorithm>  // std::max
#include <array>      // std::array
#include <cmath>      // std::pow, std::floor
#include <cstddef>    // std::size_t
#include <cstdint>    // std::int64_t
#include <numbers>    // std::numbers::pi

#include "tle/field_columns.h"
#include "tle/powers_of_ten.h"

namespace tle {
namespace {

// The epoch's day of the year with its fraction; the drag term's mantissa between its sign and
// the exponent, which is a sign and a digit.
constexpr FieldColumns kEpochDayAndFractionColumns{kEpochDayColumns.first, kEpochColumns.last};
constexpr int kExponentPlaces = 2;
constexpr FieldColumns kDragMantissaColumns{kDragTermColumns.first + 1,
                                            kDragTermColumns.last - kExponentPlaces};
constexpr FieldColumns kDragExponentColumns{kDragTermColumns.last - kExponentPlaces + 1,
                                            kDragTermColumns.last};

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kMinutesPerDay = 1440.0;
// The Julian date of the day count's origin, 1949 December 31, 00:00 UT.
constexpr double kJulianDateOfDayZero = 2433281.5;

// Every field has fewer digits than the exact powers reach: its digits as a whole number over
// the power of its places give the nearest double to the field's number.
static_assert(kEpochDayAndFractionColumns.Width() < static_cast<int>(kExactPowersOfTen.size()));
static_assert(kMeanMotionColumns.Width() < static_cast<int>(kExactPowersOfTen.size()));

// The last index that a line must hold for every field of it to be read.
template <std::size_t kCount>
constexpr int LastIndexOf(const std::array<FieldColumns, kCount>& fields) {
  int last = 0;
  for (const FieldColumns field : fields) last = std::max(last, field.last);
  return last;
}

// A decimal number in the field, read where it stands: blanks before it, a "+", a "-", then
// digits and at most one point, at least one digit. The field is a constant, so that each
// reader's loop runs over a known width.
template <FieldColumns kField>
bool ReadDecimal(const LineBuffer& line, double& value) {
  constexpr FieldColumns field = kField;
  int index = field.first;
  while (index <= field.last && line[index] == ' ') ++index;
  if (index <= field.last && line[index] == '+') ++index;
  const bool negative = index <= field.last && line[index] == '-';
  if (negative) ++index;
  std::int64_t digits = 0;
  int count = 0;
  int places = -1;  // after the point; -1 before it
  for (; index <= field.last; ++index) {
    const unsigned char byte = line[index];
    if (byte == '.' && places < 0) {
      places = 0;
    } else if (IsDigit(byte)) {
      digits = digits * 10 + (byte - '0');
      ++count;
      if (places >= 0) ++places;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = static_cast<double>(digits) / kExactPowersOfTen[places < 0 ? 0 : places];
  if (negative) value = -value;
  return true;
}

// A field of digits alone with the point assumed before them: the eccentricity and the drag
// term's mantissa.
template <FieldColumns kField>
bool ReadAssumedPoint(const LineBuffer& line, double& value) {
  constexpr FieldColumns field = kField;
  static_assert(field.Width() < static_cast<int>(kExactPowersOfTen.size()));
  std::int64_t digits = 0;
  for (int index = field.first; index <= field.last; ++index) {
    if (!IsDigit(line[index])) return false;
    digits = digits * 10 + (line[index] - '0');
  }
  value = static_cast<double>(digits) / kExactPowersOfTen[field.Width()];
  return true;
}

// Ten to the drag term's exponent. An exponent as the format writes it, a sign or a blank and a
// digit, takes its power from a table of the nearest doubles, the same on every platform (a
// library's pow may miss one by an ulp); any other text that reads as a number, such as two
// digits or a point, through pow.
bool ReadPowerOfTen(const LineBuffer& line, double& power) {
  static_assert(kDragExponentColumns.Width() == 2);
  constexpr int kZero = 9;
  static constexpr std::array<double, 2 * kZero + 1> kPowers = NearestPowersOfTen<kZero>();
  const unsigned char sign = line[kDragExponentColumns.first];
  const unsigned char digit = line[kDragExponentColumns.last];
  if ((sign == '-' || sign == '+' || sign == ' ') && IsDigit(digit)) {
    const int exponent = digit - '0';
    power = kPowers[kZero + (sign == '-' ? -exponent : exponent)];
    return true;
  }
  double exponent = 0;
  if (!ReadDecimal<kDragExponentColumns>(line, exponent)) return false;
  power = std::pow(10.0, exponent);
  return true;
}

bool ReadDrag(const LineBuffer& line1, double& bstar) {
  const unsigned char sign = line1[kDragTermColumns.first];
  double mantissa = 0;
  double power = 0;
  if ((sign != ' ' && sign != '+' && sign != '-') ||
      !ReadAssumedPoint<kDragMantissaColumns>(line1, mantissa) || !ReadPowerOfTen(line1, power)) {
    return false;
  }
  bstar = (sign == '-' ? -mantissa : mantissa) * power;
  return true;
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
      !ReadDecimal<kEpochDayAndFractionColumns>(line1, dayOfYear)) {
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

template <FieldColumns kField>
bool ReadAngle(const LineBuffer& line, double& radians) {
  double degrees = 0;
  if (!ReadDecimal<kField>(line, degrees)) return false;
  radians = degrees * kRadiansPerDegree;
  return true;
}

}  // namespace

bool ReadMeanElements(const LineBuffer& line1, const LineBuffer& line2,
                      sgp4::MeanElements& elements) {
  // Every field is read where it stands, once both lines are long enough to hold them all.
  if (LineLength(line1) <= LastIndexOf(kLine1MeanElementColumns) ||
      LineLength(line2) <= LastIndexOf(kLine2MeanElementColumns)) {
    return false;
  }
  double revolutionsPerDay = 0;
  if (!ReadEpoch(line1, elements.epochDays) || !ReadDrag(line1, elements.bstar) ||
      !ReadAngle<kInclinationColumns>(line2, elements.inclination) ||
      !ReadAngle<kNodeColumns>(line2, elements.node) ||
      !ReadAssumedPoint<kEccentricityColumns>(line2, elements.eccentricity) ||
      !ReadAngle<kPerigeeColumns>(line2, elements.argumentOfPerigee) ||
      !ReadAngle<kMeanAnomalyColumns>(line2, elements.meanAnomaly) ||
      !ReadDecimal<kMeanMotionColumns>(line2, revolutionsPerDay)) {
    return false;
  }
  elements.meanMotion = revolutionsPerDay / (kMinutesPerDay / (2.0 * std::numbers::pi));
  return true;
}

}  // namespace tle
