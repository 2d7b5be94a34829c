#include "sgp4/wgs72.h"

#include <cmath>  // std::sqrt

namespace sgp4 {

double Xke() {
  static const double xke =
      60.0 / std::sqrt(kEarthRadiusKm * kEarthRadiusKm * kEarthRadiusKm / kEarthMuKm3PerS2);
  return xke;
}

}  // namespace sgp4
