#pragma once
// What SGP4 starts from and what it gives: the mean elements of one element set, the position
// and velocity at a time after its epoch, and the conditions under which the theory has no
// answer.

#include <array>    // std::array
#include <cstdint>  // std::uint8_t

namespace sgp4 {

// The mean elements as an element set holds them, angles in radians.
struct MeanElements {
  double epochDays = 0;     // days since 1949 December 31, 00:00 UT
  double bstar = 0;         // drag term, per Earth radius
  double inclination = 0;   // radians
  double node = 0;          // right ascension of the ascending node
  double eccentricity = 0;  // 0 to 1
  double argumentOfPerigee = 0;
  double meanAnomaly = 0;
  double meanMotion = 0;  // radians per minute, as the set gives it (Kozai's mean motion)
};

// The theory takes an eccentricity below this as this, so that nothing divides by zero.
inline constexpr double kSmallestEccentricity = 1.0e-6;

// Position (km) and velocity (km/s) in the true-equator, mean-equinox frame of the epoch.
struct State {
  std::array<double, 3> position{};
  std::array<double, 3> velocity{};
};

// Why the theory gives no state; numbered as the programs that read element sets number them.
enum class Error : std::uint8_t {
  kNone = 0,
  kMeanEccentricity = 1,       // the mean eccentricity is 1 or more, or below -0.001
  kMeanMotion = 2,             // the mean motion is zero or negative
  kPerturbedEccentricity = 3,  // the eccentricity with the Sun's and Moon's terms leaves 0 to 1
  kSemiLatusRectum = 4,        // the semi-latus rectum is negative
  kDecayed = 6,                // the satellite is below the Earth's surface
};

}  // namespace sgp4
