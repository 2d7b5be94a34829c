#include "tle/strict_sgp4.h"

#include <bit>               // std::endian
#include <cstdint>           // std::uint64_t
#include <cstring>           // std::memcpy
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

// Eight columns from `first` as one word, the first column in the lowest byte, each byte the
// low half of its column's: a digit's value, 0 for a blank.
std::uint64_t LowHalvesOf(const LineBuffer& line, int first) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // One load, where the first byte is the lowest already.
    std::memcpy(&word, &line[first], sizeof word);
  } else {
    for (int index = 7; index >= 0; --index) word = word << 8 | line[first + index];
  }
  return word & 0x0F0F0F0F0F0F0F0FULL;
}

// The number that eight digits of `word` write, the first the most significant: pairs, then
// fours, then all eight, each by one multiplication.
constexpr std::uint64_t EightDigits(std::uint64_t word) {
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFULL;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFULL;
  return (word * 10000 + (word >> 32)) & 0xFFFFFFFFULL;
}
static_assert(EightDigits(0x0807060504030201ULL) == 12345678);

// An angle of the format's "ddd.dddd" degrees, leading blanks counting as 0, in radians: its
// seven digits, the point's byte taken out.
double AngleOf(const LineBuffer& line, FieldColumns columns) {
  constexpr std::uint64_t kWhole = 0x0000000000FFFFFFULL;
  constexpr std::uint64_t kFraction = 0xFFFFFFFF00000000ULL;
  static_assert(kAngleWholePlaces == 3);
  const std::uint64_t word = LowHalvesOf(line, columns.first);
  const auto tenThousandths = EightDigits((word & kWhole) << 8 | (word & kFraction));
  return static_cast<double>(tenThousandths) * 1e-4 * std::numbers::pi / 180.0;
}

}  // namespace

sgp4::Error Sgp4StartError(const LineBuffer& line1, const LineBuffer& line2) {
  sgp4::MeanElements elements;
  if (!FieldsReadAsWritten(line1, line2)) {
    return ReadMeanElements(line1, line2, elements) ? sgp4::StartError(elements)
                                                    : sgp4::Error::kNone;
  }
  // Read straight from the digits: the bounds' margins are far wider than their rounding. The
  // eccentricity's seven digits with the blank before them, which is left out.
  static_assert(kEccentricityColumns.Width() == 7);
  const std::uint64_t eccentricityDigits =
      EightDigits(LowHalvesOf(line2, kEccentricityColumns.first - 1) & ~0xFFULL);
  const double eccentricity = static_cast<double>(eccentricityDigits) * 1e-7;
  const int first = kMeanMotionColumns.first;
  const auto wholeRevolutions =
      static_cast<int>(line2[first + 1] & 0x0F) + 10 * static_cast<int>(line2[first] & 0x0F);
  static_assert(kMeanMotionWholePlaces == 2);
  const double revolutions =
      static_cast<double>(wholeRevolutions) +
      static_cast<double>(EightDigits(LowHalvesOf(line2, first + kMeanMotionWholePlaces + 1))) *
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
