// SGP4 against the verification sets: at every time listed for every set the position within
// 1 m and the velocity within 1 mm/s, and where a listing stops short of the set's last time,
// the same error at the next time.

#include <gtest/gtest.h>

#include <cmath>   // std::hypot
#include <cstdio>  // std::printf
#include <map>     // std::map
#include <string>  // std::string

#include "sgp4/propagate.h"
#include "tests/sgp4/verification_files.h"
#include "tle/mean_elements.h"

namespace {

using verification::Listing;
using verification::VerificationSet;

constexpr double kPositionToleranceKm = 1.0e-3;
constexpr double kVelocityToleranceKmPerS = 1.0e-6;

// Why each listing that stops short stops: the error that the authors' program gave at the
// next time (their numbering: 1 the mean eccentricity, 3 the perturbed eccentricity, 4 the
// semi-latus rectum, 6 a decayed orbit).
const std::map<int, sgp4::Error> kStopReasons{
    {22312, sgp4::Error::kMeanEccentricity}, {28350, sgp4::Error::kMeanEccentricity},
    {28872, sgp4::Error::kDecayed},          {29141, sgp4::Error::kDecayed},
    {33333, sgp4::Error::kSemiLatusRectum},  {33334, sgp4::Error::kPerturbedEccentricity},
    {20413, sgp4::Error::kDecayed},
};

struct Files {
  std::vector<VerificationSet> sets;
  std::vector<Listing> listings;
};

// The files, or a reason to skip.
bool ReadFiles(Files& files) {
  const std::string folder = SGP4_VERIFICATION_DATA;
  files.sets = verification::ReadVerificationSets(folder + "/SGP4-VER.TLE");
  files.listings = verification::ReadListings(folder + "/tcppver.out");
  return !files.sets.empty() && !files.listings.empty();
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The largest differences found, and where, for the record.
struct Worst {
  struct Place {
    double difference = 0;
    int set = 0;
    double minutes = 0;
  };
  Place position, velocity;

  void Take(double positionDifference, double velocityDifference, int set, double minutes) {
    if (positionDifference > position.difference) position = {positionDifference, set, minutes};
    if (velocityDifference > velocity.difference) velocity = {velocityDifference, set, minutes};
  }
};

TEST(Sgp4Verification, EveryListedStateWithinAMetreAndAMillimetrePerSecond) {
  Files files;
  if (!ReadFiles(files)) GTEST_SKIP() << "python3-sgp4's verification files are not installed";
  ASSERT_EQ(files.sets.size(), files.listings.size());
  Worst worst;
  int states = 0;
  for (std::size_t index = 0; index < files.sets.size(); ++index) {
    const VerificationSet& set = files.sets[index];
    const Listing& listing = files.listings[index];
    ASSERT_EQ(set.catalogNumber, listing.catalogNumber);
    sgp4::MeanElements elements;
    ASSERT_TRUE(tle::ReadMeanElements(set.line1, set.line2, elements)) << set.catalogNumber;
    const sgp4::Orbit orbit = sgp4::StartOrbit(elements);
    sgp4::State start;
    // A set that the theory cannot start from lists a stale state at the epoch.
    if (sgp4::Propagate(orbit, 0.0, start) != sgp4::Error::kNone) continue;
    for (const verification::ListedState& listed : listing.states) {
      SCOPED_TRACE(testing::Message()
                   << "set " << set.catalogNumber << " at " << listed.minutes << " min");
      sgp4::State state;
      ASSERT_EQ(sgp4::Propagate(orbit, listed.minutes, state), sgp4::Error::kNone);
      const double position = Distance(state.position, listed.position);
      const double velocity = Distance(state.velocity, listed.velocity);
      EXPECT_LE(position, kPositionToleranceKm);
      EXPECT_LE(velocity, kVelocityToleranceKmPerS);
      worst.Take(position, velocity, set.catalogNumber, listed.minutes);
      ++states;
    }
  }
  std::printf(
      "%d states; worst position %.3g mm (set %d at %g min), worst velocity %.3g mm/s "
      "(set %d at %g min)\n",
      states, worst.position.difference * 1e6, worst.position.set, worst.position.minutes,
      worst.velocity.difference * 1e6, worst.velocity.set, worst.velocity.minutes);
}

TEST(Sgp4Verification, StopsWithTheSameErrorWhereTheListingStops) {
  Files files;
  if (!ReadFiles(files)) GTEST_SKIP() << "python3-sgp4's verification files are not installed";
  ASSERT_EQ(files.sets.size(), files.listings.size());
  int stops = 0;
  for (std::size_t index = 0; index < files.sets.size(); ++index) {
    const VerificationSet& set = files.sets[index];
    const Listing& listing = files.listings[index];
    SCOPED_TRACE(testing::Message() << "set " << set.catalogNumber);
    sgp4::MeanElements elements;
    ASSERT_TRUE(tle::ReadMeanElements(set.line1, set.line2, elements));
    const sgp4::Orbit orbit = sgp4::StartOrbit(elements);
    // The listing's last time that the theory reached; none beyond the epoch where it could
    // not start.
    sgp4::State state;
    const bool started = sgp4::Propagate(orbit, 0.0, state) == sgp4::Error::kNone;
    const double reached = started ? listing.states.back().minutes : -1e300;
    double next = 0;
    bool stoppedShort = !started;
    for (const double time : verification::TimesOf(set)) {
      if (started && time > reached + 1e-6) {
        next = time;
        stoppedShort = true;
        break;
      }
    }
    const auto reason = kStopReasons.find(set.catalogNumber);
    if (!stoppedShort) continue;
    ++stops;
    ASSERT_NE(reason, kStopReasons.end());
    EXPECT_EQ(sgp4::Propagate(orbit, next, state), reason->second) << "at " << next << " min";
  }
  EXPECT_EQ(stops, static_cast<int>(kStopReasons.size()));
}

}  // namespace
