#include "sgp4/sidereal_time.h"

#include <cmath>  // std::fmod

#include "sgp4/wgs72.h"

namespace sgp4 {

double GreenwichSiderealTime(double julianDate) {
  constexpr double kJ2000 = 2451545.0;
  constexpr double kDaysPerCentury = 36525.0;
  constexpr double kRadiansPerDegree = kPi / 180.0;
  constexpr double kSecondsOfTimePerDegree = 240.0;
  const double centuries = (julianDate - kJ2000) / kDaysPerCentury;
  // Seconds of time, from the polynomial of the IAU 1982 model.
  const double seconds = -6.2e-6 * centuries * centuries * centuries +
                         0.093104 * centuries * centuries +
                         (876600.0 * 3600.0 + 8640184.812866) * centuries + 67310.54841;
  double angle = std::fmod(seconds * kRadiansPerDegree / kSecondsOfTimePerDegree, kTwoPi);
  if (angle < 0.0) angle += kTwoPi;
  return angle;
}

}  // namespace sgp4
