#include "tle/strict_sgp4.h"

#include <array>             // std::array
#include <atomic>            // std::atomic, std::memory_order_relaxed
#include <bit>               // std::endian
#include <cmath>             // std::ceil, std::floor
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

// An angle of the format's "ddd.dddd" degrees, leading blanks counting as 0, in ten-thousandths
// of a degree: its seven digits, the point's byte taken out.
std::int64_t TenThousandthsOf(const LineBuffer& line, FieldColumns columns) {
  constexpr std::uint64_t kWhole = 0x0000000000FFFFFFULL;
  constexpr std::uint64_t kFraction = 0xFFFFFFFF00000000ULL;
  static_assert(kAngleWholePlaces == 3);
  const std::uint64_t word = LowHalvesOf(line, columns.first);
  return static_cast<std::int64_t>(EightDigits((word & kWhole) << 8 | (word & kFraction)));
}

constexpr double kRadiansPerTenThousandth = 1e-4 * std::numbers::pi / 180.0;

// The cells of sets by their digits, each with the thresholds of its sets' mean anomalies
// (sgp4::CellAnomalyThresholds): eccentricities in steps of 0.02 up to 0.98 (past which the
// bounds leave nearly every set to the theory), mean motions in steps of half a revolution a
// day up to 18, inclinations in bands of 25 degrees up to 175 (past which the long-period
// terms' reach is too wide for a band). Finer cells decide a few more sets each and take
// longer to work out: these are the quickest on the benchmark catalog.
constexpr std::int64_t kEccentricityStep = 200'000;  // ten-millionths
constexpr std::int64_t kEccentricityCells = 49;
constexpr std::int64_t kMeanMotionStep = 50'000'000;  // hundred-millionths of a revolution a day
constexpr std::int64_t kMeanMotionCells = 36;
constexpr std::int64_t kInclinationStep = 250'000;  // ten-thousandths of a degree
constexpr std::int64_t kInclinationBands = 7;
constexpr std::int64_t kCells = kEccentricityCells * kMeanMotionCells * kInclinationBands;

// A half turn, in the angles' ten-thousandths of a degree.
constexpr std::int64_t kHalfTurn = 1'800'000;

// A cell's thresholds in ten-thousandths of a degree, the start's rounded up and the decay's
// down, past the rounding of the conversion: the folded mean anomaly of the cell's set as its
// digits give it, compared with them, decides as the thresholds in radians do.
struct DigitThresholds {
  std::int64_t startsFrom;
  std::int64_t decaysUpTo;
};

DigitThresholds ThresholdsOfCell(std::int64_t cell) {
  const std::int64_t band = cell % kInclinationBands;
  const std::int64_t motion = cell / kInclinationBands % kMeanMotionCells;
  const std::int64_t eccentricity = cell / kInclinationBands / kMeanMotionCells;
  const auto edge = [](std::int64_t index, std::int64_t step, double unit) {
    return static_cast<double>(index * step) * unit;
  };
  const sgp4::ElementCell ranges{
      edge(eccentricity, kEccentricityStep, 1e-7),
      edge(eccentricity + 1, kEccentricityStep, 1e-7),
      edge(motion, kMeanMotionStep, 1e-8 * kRadiansPerMinuteInARevolutionPerDay),
      edge(motion + 1, kMeanMotionStep, 1e-8 * kRadiansPerMinuteInARevolutionPerDay),
      edge(band, kInclinationStep, kRadiansPerTenThousandth),
      edge(band + 1, kInclinationStep, kRadiansPerTenThousandth)};
  const sgp4::AnomalyThresholds thresholds = sgp4::CellAnomalyThresholds(ranges);
  const double perRadian = 1.0 / kRadiansPerTenThousandth;
  std::int64_t startsFrom = 0;  // where every set of the cell starts
  if (thresholds.startsFrom > std::numbers::pi) {
    startsFrom = kHalfTurn + 1;
  } else if (thresholds.startsFrom > 0.0) {
    startsFrom = static_cast<std::int64_t>(std::ceil(thresholds.startsFrom * perRadian)) + 1;
  }
  return {startsFrom,
          thresholds.decaysUpTo < 0.0
              ? -1
              : static_cast<std::int64_t>(std::floor(thresholds.decaysUpTo * perRadian)) - 1};
}

// A cell's thresholds, worked out for its first set: each cell's pair in one word with a mark
// of being known, which threads that work it out at once write alike.
DigitThresholds CachedThresholds(std::int64_t cell) {
  static std::array<std::atomic<std::uint64_t>, kCells> cache{};
  constexpr std::uint64_t kKnown = std::uint64_t{1} << 63;
  constexpr std::uint64_t kLowHalf = 0xFFFFFFFFULL;
  auto& slot = cache[static_cast<std::size_t>(cell)];
  std::uint64_t word = slot.load(std::memory_order_relaxed);
  if ((word & kKnown) == 0) {
    const DigitThresholds thresholds = ThresholdsOfCell(cell);
    // The decay's threshold is -1 or more, its start's 0 or more: both fit 32 bits.
    word = kKnown | static_cast<std::uint64_t>(thresholds.startsFrom) << 32 |
           static_cast<std::uint64_t>(thresholds.decaysUpTo + 1);
    slot.store(word, std::memory_order_relaxed);
  }
  return {static_cast<std::int64_t>((word & ~kKnown) >> 32),
          static_cast<std::int64_t>(word & kLowHalf) - 1};
}

// The set's answer from its cell's thresholds, or nothing where its cell leaves it undecided
// or it lies outside every cell.
std::optional<sgp4::Error> CellStartError(std::int64_t eccentricityDigits,
                                          std::int64_t motionDigits, std::int64_t inclinationDigits,
                                          std::int64_t anomalyDigits) {
  const std::int64_t eccentricity = eccentricityDigits / kEccentricityStep;
  const std::int64_t motion = motionDigits / kMeanMotionStep;
  const std::int64_t band = inclinationDigits / kInclinationStep;
  if (eccentricity >= kEccentricityCells || motion >= kMeanMotionCells ||
      band >= kInclinationBands) {
    return std::nullopt;
  }
  const DigitThresholds thresholds =
      CachedThresholds((eccentricity * kMeanMotionCells + motion) * kInclinationBands + band);
  std::int64_t anomaly = anomalyDigits % (2 * kHalfTurn);
  if (anomaly > kHalfTurn) anomaly = 2 * kHalfTurn - anomaly;
  if (anomaly >= thresholds.startsFrom) return sgp4::Error::kNone;
  if (anomaly <= thresholds.decaysUpTo) return sgp4::Error::kDecayed;
  return std::nullopt;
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
  const auto eccentricityDigits = static_cast<std::int64_t>(
      EightDigits(LowHalvesOf(line2, kEccentricityColumns.first - 1) & ~0xFFULL));
  const int first = kMeanMotionColumns.first;
  static_assert(kMeanMotionWholePlaces == 2);
  const auto motionDigits = (static_cast<std::int64_t>(line2[first + 1] & 0x0F) +
                             10 * static_cast<std::int64_t>(line2[first] & 0x0F)) *
                                100'000'000 +
                            static_cast<std::int64_t>(EightDigits(
                                LowHalvesOf(line2, first + kMeanMotionWholePlaces + 1)));
  const std::int64_t inclinationDigits = TenThousandthsOf(line2, kInclinationColumns);
  const std::int64_t anomalyDigits = TenThousandthsOf(line2, kMeanAnomalyColumns);
  if (const std::optional<sgp4::Error> cell =
          CellStartError(eccentricityDigits, motionDigits, inclinationDigits, anomalyDigits)) {
    return *cell;
  }
  elements.eccentricity = static_cast<double>(eccentricityDigits) * 1e-7;
  elements.meanMotion =
      static_cast<double>(motionDigits) * 1e-8 * kRadiansPerMinuteInARevolutionPerDay;
  elements.inclination = static_cast<double>(inclinationDigits) * kRadiansPerTenThousandth;
  elements.meanAnomaly = static_cast<double>(anomalyDigits) * kRadiansPerTenThousandth;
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
