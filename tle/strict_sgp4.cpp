#include "tle/strict_sgp4.h"

#include <initializer_list>  // std::initializer_list
#include <numbers>           // std::numbers::pi
#include <optional>          // std::optional

#include "sgp4/propagate.h"
#include "sgp4/start_screen.h"
#include "tle/mean_elements.h"

namespace tle {
namespace {

// The mean motion: two places of revolutions a day, the point, eight places of its fraction.
constexpr int kMeanMotionWholePlaces = 2;
static_assert(kMeanMotionColumns.Width() == kMeanMotionWholePlaces + 1 + 8);
constexpr double kRadiansPerMinuteInARevolutionPerDay = 2.0 * std::numbers::pi / 1440.0;

// The angles: three places of degrees, the point, four places of their fraction.
constexpr int kAngleWholePlaces = 3;
static_assert(kInclinationColumns.Width() == kAngleWholePlaces + 1 + 4);

// Whether every point of the fields that SGP4 reads stands in its place, and the drag term's
// exponent sign is a sign, a blank or a digit, as a number may start: then, in a set whose
// other columns keep to the strict check, the fields read as numbers, and as the quick bound
// reads them from their digits.
bool FieldsReadAsWritten(const LineBuffer& line1, const LineBuffer& line2) {
  bool points = line1[kEpochPointIndex] == '.' &&
                line2[kMeanMotionColumns.first + kMeanMotionWholePlaces] == '.';
  for (const FieldColumns angle :
       {kInclinationColumns, kNodeColumns, kPerigeeColumns, kMeanAnomalyColumns}) {
    points &= line2[angle.first + kAngleWholePlaces] == '.';
  }
  const unsigned char exponentSign = line1[kDragTermColumns.last - 1];
  return points && (IsDigit(exponentSign) || exponentSign == ' ' || exponentSign == '+' ||
                    exponentSign == '-');
}

// The digits from index `first` to `last` as a whole number; a blank counts as 0, as it only
// leads a number here.
constexpr long long DigitsOf(const LineBuffer& line, int first, int last) {
  long long value = 0;
  for (int index = first; index <= last; ++index) {
    const unsigned char byte = line[index];
    value = value * 10 + (byte == ' ' ? 0 : byte - '0');
  }
  return value;
}

// An angle of the format's "ddd.dddd" degrees, leading blanks counting as 0, in radians.
double AngleOf(const LineBuffer& line, FieldColumns columns) {
  long long tenThousandths = 0;
  for (int index = columns.first; index <= columns.last; ++index) {
    const unsigned char byte = line[index];
    if (IsDigit(byte)) tenThousandths = tenThousandths * 10 + (byte - '0');
  }
  return static_cast<double>(tenThousandths) * 1e-4 * std::numbers::pi / 180.0;
}

}  // namespace

sgp4::Error Sgp4StartError(const LineBuffer& line1, const LineBuffer& line2) {
  sgp4::MeanElements elements;
  if (!FieldsReadAsWritten(line1, line2)) {
    return ReadMeanElements(line1, line2, elements) ? sgp4::StartError(elements)
                                                    : sgp4::Error::kNone;
  }
  // Read straight from the digits: the bounds' margins are far wider than their rounding.
  const double eccentricity =
      static_cast<double>(DigitsOf(line2, kEccentricityColumns.first, kEccentricityColumns.last)) *
      1e-7;
  const int first = kMeanMotionColumns.first;
  const double revolutions =
      static_cast<double>(DigitsOf(line2, first, first + kMeanMotionWholePlaces - 1)) +
      static_cast<double>(
          DigitsOf(line2, first + kMeanMotionWholePlaces + 1, kMeanMotionColumns.last)) *
          1e-8;
  elements.eccentricity = eccentricity;
  elements.meanMotion = revolutions * kRadiansPerMinuteInARevolutionPerDay;
  if (sgp4::StartsWhateverTheAngles(elements.eccentricity, elements.meanMotion)) {
    return sgp4::Error::kNone;
  }
  elements.inclination = AngleOf(line2, kInclinationColumns);
  elements.meanAnomaly = AngleOf(line2, kMeanAnomalyColumns);
  if (const std::optional<sgp4::Error> quick = sgp4::QuickStartError(elements)) return *quick;
  if (!ReadMeanElements(line1, line2, elements)) return sgp4::Error::kNone;
  return sgp4::StartError(elements);
}

FieldColumns Sgp4DecidingColumns(sgp4::Error error) {
  switch (error) {
    case sgp4::Error::kMeanMotion:
    case sgp4::Error::kDecayed:
      return kMeanMotionColumns;
    case sgp4::Error::kNone:
    case sgp4::Error::kMeanEccentricity:
    case sgp4::Error::kPerturbedEccentricity:
    case sgp4::Error::kSemiLatusRectum:
      break;
  }
  return kEccentricityColumns;
}

}  // namespace tle
