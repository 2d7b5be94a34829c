#include "sgp4/inclination_factors.h"

#include <cmath>  // std::sin, std::cos, std::fabs

#include "sgp4/wgs72.h"

namespace sgp4 {

InclinationFactors FactorsOf(double inclination) {
  // Stands in for 1 + cos i at an inclination of 180 degrees, where the long-period term of the
  // mean longitude divides by it.
  constexpr double kRetrogradeGuard = 1.5e-12;
  InclinationFactors f;
  f.sinI = std::sin(inclination);
  f.cosI = std::cos(inclination);
  const double cos2 = f.cosI * f.cosI;
  f.x3cos2m1 = 3.0 * cos2 - 1.0;
  f.x1mcos2 = 1.0 - cos2;
  f.x7cos2m1 = 7.0 * cos2 - 1.0;
  const double onePlusCos =
      std::fabs(f.cosI + 1.0) > kRetrogradeGuard ? 1.0 + f.cosI : kRetrogradeGuard;
  f.xlcof = -0.25 * kJ3OverJ2 * f.sinI * (3.0 + 5.0 * f.cosI) / onePlusCos;
  f.aycof = -0.5 * kJ3OverJ2 * f.sinI;
  return f;
}

}  // namespace sgp4
