// What decides SGP4's start cheaply must decide it as the whole theory does: the quick bound
// never clears a set that SGP4 cannot start from, yet clears the ordinary sets, and the orbit
// for the epoch alone gives the whole orbit's state there.

#include "sgp4/start_screen.h"

#include <gtest/gtest.h>

#include <cmath>    // std::pow
#include <limits>   // std::numeric_limits
#include <numbers>  // std::numbers::pi
#include <random>   // std::mt19937_64, std::uniform_real_distribution

#include "sgp4/propagate.h"
#include "tests/support/case_name.h"

namespace {

constexpr double kRevolutionPerDay = 2.0 * std::numbers::pi / 1440.0;  // in radians per minute

// Elements drawn over the whole of their ranges and crowded towards the theory's bounds:
// eccentricities up to within 1e-7 of 1, mean motions from a turn in 300 years to 20 a day
// (orbits that start inside the Earth), every inclination, epochs of 1957 to 2056.
sgp4::MeanElements Draw(std::mt19937_64& random) {
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  sgp4::MeanElements elements;
  elements.epochDays = uniform(2557.0, 39080.0);
  elements.bstar = uniform(-1e-3, 1e-2);
  elements.inclination = uniform(0.0, std::numbers::pi);
  elements.node = uniform(0.0, 2.0 * std::numbers::pi);
  elements.eccentricity =
      uniform(0.0, 1.0) < 0.5 ? uniform(0.0, 1.0) : 1.0 - std::pow(10.0, -uniform(0.0, 7.0));
  elements.argumentOfPerigee = uniform(0.0, 2.0 * std::numbers::pi);
  elements.meanAnomaly = uniform(0.0, 2.0 * std::numbers::pi);
  elements.meanMotion = std::pow(10.0, uniform(-5.0, 1.3)) * kRevolutionPerDay;
  return elements;
}

bool operator==(const sgp4::State& a, const sgp4::State& b) {
  return a.position == b.position && a.velocity == b.velocity;
}

// The bound clears no set that SGP4 cannot start from, and the orbit for the epoch alone gives
// the whole orbit's error and state at the epoch, to the last bit.
TEST(Sgp4Start, BoundAndEpochOrbitAgreeWithTheWholeTheory) {
  // NOLINTNEXTLINE(cert-msc51-cpp): the same elements on every run, so that a failure repeats
  std::mt19937_64 random(33);
  int cleared = 0;
  int refused = 0;
  for (int draw = 0; draw < 200'000; ++draw) {
    const sgp4::MeanElements elements = Draw(random);
    sgp4::State whole;
    sgp4::State atEpoch;
    const sgp4::Error error = sgp4::Propagate(sgp4::StartOrbit(elements), 0.0, whole);
    ASSERT_EQ(sgp4::Propagate(sgp4::StartOrbitAtEpoch(elements), 0.0, atEpoch), error);
    if (error == sgp4::Error::kNone) {
      ASSERT_TRUE(atEpoch == whole);
    }
    refused += error != sgp4::Error::kNone;
    if (!sgp4::SurelyStarts(elements)) continue;
    ++cleared;
    ASSERT_EQ(error, sgp4::Error::kNone) << "e " << elements.eccentricity << ", n "
                                         << elements.meanMotion / kRevolutionPerDay << " rev/day";
  }
  // Both sides of the bound are well represented.
  EXPECT_GT(cleared, 20'000);
  EXPECT_GT(refused, 30'000);
}

struct ScreenCase {
  const char* what;
  double eccentricity;
  double revolutionsPerDay;
  double meanAnomaly;  // radians
  bool cleared;
};

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

class ScreenCases : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCases, ClearsOnlyFarFromTheBounds) {
  const ScreenCase& c = GetParam();
  sgp4::MeanElements elements;
  elements.eccentricity = c.eccentricity;
  elements.meanMotion = c.revolutionsPerDay * kRevolutionPerDay;
  elements.inclination = 1.0;
  elements.meanAnomaly = c.meanAnomaly;
  EXPECT_EQ(sgp4::SurelyStarts(elements), c.cleared);
}

constexpr double kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Sgp4StartScreen, ScreenCases,
    testing::Values(
        ScreenCase{"low earth orbit", 0.0262055, 14.77823083, 0.0, true},
        ScreenCase{"geostationary", 0.0002, 1.0027, 0.0, true},
        ScreenCase{"circular at 16.4 a day", 0.0, 16.4, 0.0, true},
        ScreenCase{"molniya", 0.72, 2.0057, 0.0, true},
        ScreenCase{"a turn in five days", 0.1, 0.2, 0.0, true},
        ScreenCase{"perigee inside the earth, satellite at apogee", 0.3, 14.0, kPi, true},
        ScreenCase{"perigee inside the earth, satellite at perigee", 0.3, 14.0, 0.0, false},
        ScreenCase{"eccentricity 0.99 in a low orbit", 0.99, 14.0, kPi, false},
        ScreenCase{"nearly parabolic far out", 0.9999999, 0.378, kPi, false},
        ScreenCase{"below the surface", 0.0, 17.5, 0.0, false},
        ScreenCase{"not a number", std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0, false}),
    test_support::CaseName());

}  // namespace
