#pragma once
// The functions of the inclination that the long- and short-period terms take.

namespace sgp4 {

struct InclinationFactors {
  double sinI = 0, cosI = 0;
  double x3cos2m1 = 0;  // 3 cos^2 i - 1
  double x1mcos2 = 0;   // 1 - cos^2 i
  double x7cos2m1 = 0;  // 7 cos^2 i - 1
  double xlcof = 0;     // the long-period terms' factors in the mean longitude and in a_yN
  double aycof = 0;
};

// At the epoch's inclination for the near-Earth theory; for the deep-space one at the
// inclination that the Sun and the Moon perturb, at each time.
InclinationFactors FactorsOf(double inclination);

}  // namespace sgp4
