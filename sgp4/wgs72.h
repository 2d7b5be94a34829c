#pragma once
// The Earth model that the producers of element sets fit them with (WGS-72), in the units that
// the theory works in: Earth radii, minutes and radians.

#include <numbers>  // std::numbers::pi

namespace sgp4 {

inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kEarthMuKm3PerS2 = 398600.8;  // gravitational parameter
inline constexpr double kJ2 = 0.001082616;            // zonal harmonics
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;
inline constexpr double kJ3OverJ2 = kJ3 / kJ2;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kTwoThirds = 2.0 / 3.0;
inline constexpr double kMinutesPerDay = 1440.0;

// The square root of the gravitational parameter in Earth radii to the 1.5 per minute: the
// theory's unit of mean motion. Kept as the quotient the producers compute, so that every
// figure derived from it rounds as theirs do.
double Xke();

}  // namespace sgp4
