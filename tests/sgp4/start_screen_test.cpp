// What decides SGP4's start cheaply must decide it as the whole theory does: the quick bounds
// never clear a set that SGP4 cannot start from nor refuse one that it starts from, at every
// edge of theirs, yet decide the ordinary sets; and the orbit for the epoch alone gives the
// whole orbit's state there.

#include "sgp4/start_screen.h"

#include <gtest/gtest.h>

#include <algorithm>  // std::clamp, std::min
#include <cmath>      // std::pow
#include <limits>     // std::numeric_limits
#include <numbers>    // std::numbers::pi
#include <optional>   // std::optional
#include <random>     // std::mt19937_64, std::uniform_real_distribution

#include "sgp4/propagate.h"
#include "tests/support/case_name.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRevolutionPerDay = 2.0 * kPi / 1440.0;  // in radians per minute
constexpr double kRadiansPerDegree = kPi / 180.0;

double Uniform(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// The elements that the bounds do not look at, drawn: the epoch (1957 to 2056, which places the
// Sun and the Moon), the drag term, the node and the argument of perigee.
void DrawTheRest(std::mt19937_64& random, sgp4::MeanElements& elements) {
  elements.epochDays = Uniform(random, 2557.0, 39080.0);
  elements.bstar = Uniform(random, -1e-3, 1e-2);
  elements.node = Uniform(random, 0.0, 2.0 * kPi);
  elements.argumentOfPerigee = Uniform(random, 0.0, 2.0 * kPi);
}

// Elements drawn over the whole of their ranges and crowded towards the theory's bounds:
// eccentricities up to within 1e-7 of 1, mean motions from a turn in 300 years to 20 a day
// (orbits that start inside the Earth), every inclination.
sgp4::MeanElements Draw(std::mt19937_64& random) {
  sgp4::MeanElements elements;
  DrawTheRest(random, elements);
  elements.inclination = Uniform(random, 0.0, kPi);
  elements.eccentricity = Uniform(random, 0.0, 1.0) < 0.5
                              ? Uniform(random, 0.0, 1.0)
                              : 1.0 - std::pow(10.0, -Uniform(random, 0.0, 7.0));
  elements.meanAnomaly = Uniform(random, 0.0, 2.0 * kPi);
  elements.meanMotion = std::pow(10.0, Uniform(random, -5.0, 1.3)) * kRevolutionPerDay;
  return elements;
}

bool operator==(const sgp4::State& a, const sgp4::State& b) {
  return a.position == b.position && a.velocity == b.velocity;
}

// The bounds decide no set otherwise than SGP4, and the orbit for the epoch alone gives the
// whole orbit's error and state at the epoch, to the last bit.
TEST(Sgp4Start, BoundsAndEpochOrbitAgreeWithTheWholeTheory) {
  // NOLINTNEXTLINE(cert-msc51-cpp): the same elements on every run, so that a failure repeats
  std::mt19937_64 random(33);
  int cleared = 0;
  int refused = 0;
  int failing = 0;
  for (int draw = 0; draw < 200'000; ++draw) {
    const sgp4::MeanElements elements = Draw(random);
    sgp4::State whole;
    sgp4::State atEpoch;
    const sgp4::Error error = sgp4::Propagate(sgp4::StartOrbit(elements), 0.0, whole);
    ASSERT_EQ(sgp4::Propagate(sgp4::StartOrbitAtEpoch(elements), 0.0, atEpoch), error);
    if (error == sgp4::Error::kNone) {
      ASSERT_TRUE(atEpoch == whole);
    }
    failing += error != sgp4::Error::kNone;
    if (sgp4::StartsWhateverTheAngles(elements.eccentricity, elements.meanMotion)) {
      ASSERT_EQ(error, sgp4::Error::kNone);
    }
    const std::optional<sgp4::Error> quick = sgp4::QuickStartError(elements);
    if (!quick) continue;
    cleared += *quick == sgp4::Error::kNone;
    refused += *quick != sgp4::Error::kNone;
    ASSERT_EQ(*quick, error) << "e " << elements.eccentricity << ", n "
                             << elements.meanMotion / kRevolutionPerDay << " rev/day, i "
                             << elements.inclination << ", M " << elements.meanAnomaly;
  }
  // Both sides of the bounds are well represented.
  EXPECT_GT(cleared, 20'000);
  EXPECT_GT(refused, 1'000);
  EXPECT_GT(failing, 30'000);
}

// One element swept across an edge of the bounds, the others fixed (and those that the bounds
// do not look at drawn anew for every set).
enum class Swept { kEccentricity, kMeanMotion, kInclination, kMeanAnomaly };

struct EdgeSweep {
  const char* what;
  double eccentricity;
  double revolutionsPerDay;
  double inclinationDegrees;
  double meanAnomaly;  // radians
  Swept swept;
  double from;  // in the swept element's units above
  double to;
  // The theory's answer changes along the sweep between starting and a decayed satellite, and
  // the bounds give both answers and leave at most this share of the sweep to the theory.
  bool crossesTheSurface;
  double largestUndecided;
};

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

class EdgeSweeps : public testing::TestWithParam<EdgeSweep> {};

TEST_P(EdgeSweeps, DecideAsTheTheoryOnBothSides) {
  const EdgeSweep& sweep = GetParam();
  // NOLINTNEXTLINE(cert-msc51-cpp): the same elements on every run, so that a failure repeats
  std::mt19937_64 random(6);
  constexpr int kSteps = 4000;
  int starts = 0;
  int decays = 0;
  int clearedCount = 0;
  int refusedCount = 0;
  int undecided = 0;
  for (int step = 0; step <= kSteps; ++step) {
    const double value = sweep.from + (sweep.to - sweep.from) * step / kSteps;
    sgp4::MeanElements elements;
    DrawTheRest(random, elements);
    elements.eccentricity = sweep.eccentricity;
    elements.meanMotion = sweep.revolutionsPerDay * kRevolutionPerDay;
    elements.inclination = sweep.inclinationDegrees * kRadiansPerDegree;
    elements.meanAnomaly = sweep.meanAnomaly;
    switch (sweep.swept) {
      case Swept::kEccentricity:
        elements.eccentricity = value;
        break;
      case Swept::kMeanMotion:
        elements.meanMotion = value * kRevolutionPerDay;
        break;
      case Swept::kInclination:
        elements.inclination = value * kRadiansPerDegree;
        break;
      case Swept::kMeanAnomaly:
        elements.meanAnomaly = value;
        break;
    }
    const sgp4::Error error = sgp4::StartError(elements);
    starts += error == sgp4::Error::kNone;
    decays += error == sgp4::Error::kDecayed;
    const std::optional<sgp4::Error> quick = sgp4::QuickStartError(elements);
    if (!quick) {
      ++undecided;
      continue;
    }
    clearedCount += *quick == sgp4::Error::kNone;
    refusedCount += *quick == sgp4::Error::kDecayed;
    ASSERT_EQ(*quick, error) << "at " << value;
  }
  EXPECT_GT(clearedCount + refusedCount, 0) << "the sweep never reaches the bounds";
  if (sweep.crossesTheSurface) {
    EXPECT_GT(starts, 0);
    EXPECT_GT(decays, 0);
    EXPECT_GT(clearedCount, 0);
    EXPECT_GT(refusedCount, 0);
    EXPECT_LE(undecided, sweep.largestUndecided * kSteps);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sgp4StartEdges, EdgeSweeps,
    testing::Values(EdgeSweep{"perigee bound at perigee", 0.0, 14.0, 60.0, 0.0,
                              Swept::kEccentricity, 0.0, 0.2, true, 0.02},
                    EdgeSweep{"low orbit prograde", 0.3, 14.0, 50.0, 0.0, Swept::kMeanAnomaly, 0.0,
                              kPi, true, 0.02},
                    EdgeSweep{"low orbit retrograde", 0.3, 14.0, 150.0, 0.0, Swept::kMeanAnomaly,
                              0.0, kPi, true, 0.02},
                    EdgeSweep{"low orbit eccentricity 0.95", 0.95, 15.5, 98.0, 0.0,
                              Swept::kMeanAnomaly, 0.0, kPi, true, 0.1},
                    EdgeSweep{"half-day resonance", 0.85, 2.0057, 63.4, 0.0, Swept::kMeanAnomaly,
                              0.0, kPi, true, 0.05},
                    EdgeSweep{"deep space below 0.2 radians", 0.6, 6.0, 5.0, 0.0,
                              Swept::kMeanAnomaly, 0.0, kPi, true, 0.05},
                    EdgeSweep{"deep space retrograde", 0.6, 5.0, 120.0, 0.0, Swept::kMeanAnomaly,
                              0.0, kPi, true, 0.05},
                    EdgeSweep{"synchronous below 0.2 radians", 0.9, 1.0027, 5.0, 0.0,
                              Swept::kMeanAnomaly, 0.0, kPi, false, 0},
                    EdgeSweep{"deep space, a turn in three days", 0.97, 0.33, 120.0, 0.0,
                              Swept::kMeanAnomaly, 0.0, kPi, false, 0},
                    EdgeSweep{"nearly circular at the surface", 0.0, 16.0, 30.0, 0.0,
                              Swept::kMeanMotion, 16.6, 17.4, true, 0.15},
                    EdgeSweep{"225 minutes", 0.6, 14.0, 40.0, 0.45, Swept::kMeanMotion, 6.35, 6.45,
                              false, 0},
                    EdgeSweep{"largest eccentricity, at apogee", 0.0, 2.0, 40.0, kPi,
                              Swept::kEccentricity, 0.97, 0.995, false, 0},
                    EdgeSweep{"largest eccentricity, at perigee", 0.0, 2.0, 40.0, 0.0,
                              Swept::kEccentricity, 0.97, 0.995, false, 0},
                    EdgeSweep{"nearly 180 degrees", 0.2, 15.0, 0.0, 1.2, Swept::kInclination, 178.5,
                              180.0, false, 0},
                    EdgeSweep{"perigee at the drag's lowest height", 0.0, 15.0, 70.0, 0.0,
                              Swept::kEccentricity, 0.0905, 0.0925, false, 0}),
    test_support::CaseName());

// A cell of sets, in revolutions a day and degrees, as the strict rule's table cuts them.
struct CellCase {
  const char* what;
  double eccentricityLow, eccentricityHigh;
  double revolutionsLow, revolutionsHigh;
  double inclinationLow, inclinationHigh;
};

sgp4::ElementCell CellOf(const CellCase& c) {
  return {c.eccentricityLow,
          c.eccentricityHigh,
          c.revolutionsLow * kRevolutionPerDay,
          c.revolutionsHigh * kRevolutionPerDay,
          c.inclinationLow * kRadiansPerDegree,
          c.inclinationHigh * kRadiansPerDegree};
}

// A set drawn within the cell, with the mean anomaly from perigee `folded`, one way round or
// the other.
sgp4::MeanElements DrawInCell(std::mt19937_64& random, const sgp4::ElementCell& cell,
                              double folded) {
  sgp4::MeanElements elements;
  DrawTheRest(random, elements);
  elements.eccentricity = Uniform(random, cell.eccentricityLow, cell.eccentricityHigh);
  elements.meanMotion = Uniform(random, cell.meanMotionLow, cell.meanMotionHigh);
  elements.inclination = Uniform(random, cell.inclinationLow, cell.inclinationHigh);
  elements.meanAnomaly = Uniform(random, 0.0, 1.0) < 0.5 ? folded : 2.0 * kPi - folded;
  return elements;
}

// Whether the cell's thresholds decide the set as the theory does, or leave it.
::testing::AssertionResult DecidedAsTheTheory(const sgp4::AnomalyThresholds& thresholds,
                                              const sgp4::MeanElements& elements, double folded) {
  const sgp4::Error error = sgp4::StartError(elements);
  const bool starts = folded >= thresholds.startsFrom;
  const bool decays = folded <= thresholds.decaysUpTo;
  if ((starts && error != sgp4::Error::kNone) || (decays && error != sgp4::Error::kDecayed)) {
    return ::testing::AssertionFailure()
           << "e " << elements.eccentricity << ", n " << elements.meanMotion / kRevolutionPerDay
           << " rev/day, i " << elements.inclination << ", M " << elements.meanAnomaly
           << ": theory " << static_cast<int>(error);
  }
  return ::testing::AssertionSuccess();
}

class CellEdges : public testing::TestWithParam<CellCase> {};

// Sets of the cell just past each threshold, and anywhere along the turn, are decided as the
// theory decides them; and the thresholds decide a good share of the turn.
TEST_P(CellEdges, DecideAsTheTheoryJustPastEachThreshold) {
  const sgp4::ElementCell cell = CellOf(GetParam());
  const sgp4::AnomalyThresholds thresholds = sgp4::CellAnomalyThresholds(cell);
  ASSERT_TRUE(thresholds.startsFrom <= kPi || thresholds.decaysUpTo >= 0.0);
  // NOLINTNEXTLINE(cert-msc51-cpp): the same elements on every run, so that a failure repeats
  std::mt19937_64 random(7);
  for (int draw = 0; draw < 2000; ++draw) {
    const double justPast = thresholds.startsFrom + Uniform(random, 0.0, 1e-4);
    if (justPast <= kPi) {
      ASSERT_TRUE(DecidedAsTheTheory(thresholds, DrawInCell(random, cell, justPast), justPast));
    }
    const double justBefore = std::min(thresholds.decaysUpTo, kPi) - Uniform(random, 0.0, 1e-4);
    if (justBefore >= 0.0) {
      ASSERT_TRUE(DecidedAsTheTheory(thresholds, DrawInCell(random, cell, justBefore), justBefore));
    }
    const double anywhere = Uniform(random, 0.0, kPi);
    ASSERT_TRUE(DecidedAsTheTheory(thresholds, DrawInCell(random, cell, anywhere), anywhere));
  }
  const double decided =
      (kPi - std::min(thresholds.startsFrom, kPi)) + std::clamp(thresholds.decaysUpTo, 0.0, kPi);
  EXPECT_GT(decided, 0.5 * kPi);
}

INSTANTIATE_TEST_SUITE_P(
    Sgp4StartCells, CellEdges,
    testing::Values(
        CellCase{"low orbit prograde", 0.20, 0.22, 14.0, 14.5, 25.0, 50.0},
        CellCase{"low orbit across the right angle", 0.20, 0.22, 13.5, 14.0, 75.0, 100.0},
        CellCase{"low orbit retrograde", 0.30, 0.32, 12.0, 12.5, 150.0, 175.0},
        CellCase{"nearly circular below the surface", 0.02, 0.04, 18.5, 19.0, 0.0, 25.0},
        CellCase{"across 225 minutes", 0.60, 0.62, 6.0, 6.5, 25.0, 50.0},
        CellCase{"deep space", 0.70, 0.72, 3.0, 3.5, 50.0, 75.0},
        CellCase{"eccentricity near the largest", 0.96, 0.98, 1.0, 1.5, 100.0, 125.0}),
    test_support::CaseName());

// Cells drawn over the whole plane, with every width up to four of the table's: no set of one is
// decided otherwise than by the theory.
TEST(Sgp4Start, CellThresholdsNeverDecideOtherwiseThanTheTheory) {
  // NOLINTNEXTLINE(cert-msc51-cpp): the same elements on every run, so that a failure repeats
  std::mt19937_64 random(34);
  int decidedCells = 0;
  for (int draw = 0; draw < 20'000; ++draw) {
    const double eccentricity = Uniform(random, 0.0, 0.98);
    const double revolutions = Uniform(random, 0.0, 18.0);
    const double inclination = Uniform(random, 0.0, 175.0);
    const CellCase drawn{"drawn",
                         eccentricity,
                         std::min(eccentricity + Uniform(random, 0.0, 0.08), 0.999),
                         revolutions,
                         revolutions + Uniform(random, 0.0, 2.0),
                         inclination,
                         std::min(inclination + Uniform(random, 0.0, 100.0), 180.0)};
    const sgp4::ElementCell cell = CellOf(drawn);
    const sgp4::AnomalyThresholds thresholds = sgp4::CellAnomalyThresholds(cell);
    decidedCells += thresholds.startsFrom <= kPi || thresholds.decaysUpTo >= 0.0;
    for (int set = 0; set < 10; ++set) {
      const double folded = Uniform(random, 0.0, kPi);
      ASSERT_TRUE(DecidedAsTheTheory(thresholds, DrawInCell(random, cell, folded), folded));
    }
  }
  EXPECT_GT(decidedCells, 10'000);
}

struct ScreenCase {
  const char* what;
  double eccentricity;
  double revolutionsPerDay;
  double meanAnomaly;  // radians
  std::optional<sgp4::Error> quick;
};

class ScreenCases : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCases, DecideOnlyFarFromTheBounds) {
  const ScreenCase& c = GetParam();
  sgp4::MeanElements elements;
  elements.eccentricity = c.eccentricity;
  elements.meanMotion = c.revolutionsPerDay * kRevolutionPerDay;
  elements.inclination = 1.0;
  elements.meanAnomaly = c.meanAnomaly;
  EXPECT_EQ(sgp4::QuickStartError(elements), c.quick);
}

constexpr std::optional<sgp4::Error> kStarts = sgp4::Error::kNone;
constexpr std::optional<sgp4::Error> kDecayed = sgp4::Error::kDecayed;
constexpr std::optional<sgp4::Error> kUndecided = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Sgp4StartScreen, ScreenCases,
    testing::Values(
        ScreenCase{"low earth orbit", 0.0262055, 14.77823083, 0.0, kStarts},
        ScreenCase{"geostationary", 0.0002, 1.0027, 0.0, kStarts},
        ScreenCase{"circular at 16.4 a day", 0.0, 16.4, 0.0, kStarts},
        ScreenCase{"molniya", 0.72, 2.0057, 0.0, kStarts},
        ScreenCase{"a turn in five days", 0.1, 0.2, 0.0, kStarts},
        ScreenCase{"perigee inside the earth, satellite at apogee", 0.3, 14.0, kPi, kStarts},
        ScreenCase{"perigee inside the earth, satellite at perigee", 0.3, 14.0, 0.0, kDecayed},
        ScreenCase{"eccentricity 0.99 in a low orbit", 0.99, 14.0, kPi, kUndecided},
        ScreenCase{"nearly parabolic far out", 0.9999999, 0.378, kPi, kUndecided},
        ScreenCase{"below the surface", 0.0, 17.5, 0.0, kDecayed},
        ScreenCase{"not a number", std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0, kUndecided}),
    test_support::CaseName());

}  // namespace
