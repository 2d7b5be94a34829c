#include "tle/strict_sgp4.h"

#include <numbers>  // std::numbers::pi

#include "sgp4/propagate.h"
#include "sgp4/start_screen.h"
#include "tle/mean_elements.h"

namespace tle {
namespace {

// The mean motion: two places of revolutions a day, the point, eight places of its fraction.
constexpr int kMeanMotionWholePlaces = 2;
static_assert(kMeanMotionColumns.Width() == kMeanMotionWholePlaces + 1 + 8);
constexpr double kRadiansPerMinuteInARevolutionPerDay = 2.0 * std::numbers::pi / 1440.0;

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
  if (!ReadMeanElements(line1, line2, elements)) return sgp4::Error::kNone;
  return sgp4::StartError(elements);
}

bool Sgp4SurelyStarts(const LineBuffer& line2) {
  // Read straight from the digits: the bound's margins are far wider than their rounding.
  const double eccentricity =
      static_cast<double>(DigitsOf(line2, kEccentricityColumns.first, kEccentricityColumns.last)) *
      1e-7;
  const int first = kMeanMotionColumns.first;
  const double revolutions =
      static_cast<double>(DigitsOf(line2, first, first + kMeanMotionWholePlaces - 1)) +
      static_cast<double>(
          DigitsOf(line2, first + kMeanMotionWholePlaces + 1, kMeanMotionColumns.last)) *
          1e-8;
  sgp4::MeanElements elements;
  elements.eccentricity = eccentricity;
  elements.meanMotion = revolutions * kRadiansPerMinuteInARevolutionPerDay;
  elements.inclination = AngleOf(line2, kInclinationColumns);
  elements.meanAnomaly = AngleOf(line2, kMeanAnomalyColumns);
  return sgp4::SurelyStarts(elements);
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
