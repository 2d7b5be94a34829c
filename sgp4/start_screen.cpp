#include "sgp4/start_screen.h"

#include <algorithm>  // std::max
#include <cmath>      // std::cbrt, std::sqrt, std::cos, std::fmod

#include "sgp4/wgs72.h"

namespace sgp4 {
namespace {

// How the bounds hold at the epoch, for an eccentricity e below 1 and a mean motion n:
// - The mean eccentricity is the set's and the mean motion stays above zero: the J2 correction
//   that recovers the original mean motion n0 scales n by 1 / (1 + delta), with delta between
//   -x and 2.2 x for x = 0.75 J2 / (beta^3 a1^2) up to 0.05, where a1 is the semi-major axis of
//   n and beta^2 is 1 - e^2; the semi-major axis a0 is then at least a1 (1 - x).
// - The Sun's and the Moon's periodic terms change the eccentricity by at most
//   60 e (c_sun + c_moon) / n0, c the pull of each, and leave it at or above zero while that
//   stays below e: the perturbed eccentricity e' is at most e plus that, and must stay below 1.
// - The long-period term in a_yN lengthens the eccentricity vector by at most
//   k = 0.5 |J3 / J2| / (a0 (1 - e'^2)); while e' + k stays below 1 the semi-latus rectum is
//   positive.
// - The radius before the short-period terms is at least q = a0 (1 - e' - k), the semi-latus
//   rectum too, and those terms scale it by at least 1 - 1.5 J2 / q^2 and take at most
//   0.25 J2 / q from it: q of 1.01 or more leaves the satellite above the surface.
constexpr double kPulls = 60.0 * (2.9864797e-6 + 4.7968065e-7);
constexpr double kLongPeriodReach = 0.5 * 0.002345069720011528;  // |J3 / J2| / 2, rounded up
constexpr double kLargestX = 0.05;
constexpr double kSmallestPerigeeRadius = 1.01;
static_assert(kLongPeriodReach >= -0.5 * kJ3OverJ2);
// Which orbits have the Sun's and the Moon's terms: a period of 225 minutes or more, that is an
// original mean motion below this (radians per minute); the bound counts them in up to
// (1 + 2.5 x) times it, past what the J2 correction can move.
constexpr double kDeepSpaceMotion = kTwoPi / 225.0;

// The ordinary orbit, with an eccentricity of at most 0.5 and at least a quarter of a turn a
// day, is cleared without a root: there x is under 0.00125, the Sun and the Moon add under a
// fifth to e, and k is under 0.0019, so a1 (1 - 1.2 e - 0.004) of 1.01 or more is enough, or
// with its cube, xke^2 (1 - 1.2 e - 0.004)^3 >= 1.01^3 n^2.
constexpr double kOrdinaryEccentricity = 0.5;
constexpr double kOrdinaryMotion = 0.25 * kTwoPi / kMinutesPerDay;
constexpr double kOrdinaryGrowth = 1.2;
constexpr double kOrdinaryMargin = 0.004;

bool OrdinaryOrbitStarts(double e, double n, double xke) {
  const double q = 1.0 - (kOrdinaryGrowth * e + kOrdinaryMargin);
  constexpr double kRadiusCubed =
      kSmallestPerigeeRadius * kSmallestPerigeeRadius * kSmallestPerigeeRadius;
  return e <= kOrdinaryEccentricity && n >= kOrdinaryMotion &&
         xke * xke * q * q * q >= kRadiusCubed * n * n;
}

// Where the perigee may lie inside the Earth, a near-Earth satellite may still stand above it at
// the epoch, where its mean anomaly puts it: the eccentric anomaly lies further from the perigee
// than the mean anomaly, so the radius is at least a0 (1 - el cos M'), with el the eccentricity
// vector's length (e within k) and M' the mean anomaly that Kepler's equation takes, the set's
// within the turn of the eccentricity vector by the long-period term (at most asin(k / e), under
// pi/2 k / e) and the shift of the mean longitude (at most e xlcof / (a0 (1 - e^2)), xlcof under
// 0.25 |J3 / J2| 8 / 0.5 where cos i is -0.5 or more). Kepler's equation is solved to far closer
// than the margin for an eccentricity of 0.9 or less.
constexpr double kLargestNearEarthEccentricity = 0.9;
constexpr double kLargestInclination = 2.0 * kPi / 3.0;  // cos i = -0.5
constexpr double kLongitudeReach = 0.25 * 0.002345069720011528 * 8.0 / 0.5;
constexpr double kSmallestEccentricity = 1.0e-6;  // as the theory takes a smaller one
constexpr double kSmallestRadius = 1.001;

bool AboveTheSurfaceAtEpoch(const MeanElements& el, double a0) {
  const double e = std::max(el.eccentricity, kSmallestEccentricity);
  if (!(e <= kLargestNearEarthEccentricity && el.inclination <= kLargestInclination)) {
    return false;
  }
  const double tau = 1.0 / (a0 * (1.0 - e * e));
  const double k = kLongPeriodReach * tau;
  const double elMax = e + k;
  if (!(elMax < 1.0)) return false;
  const double turn = k < e ? 0.5 * kPi * k / e : kPi;
  const double shift = turn + kLongitudeReach * e * tau;
  double anomaly = std::fmod(el.meanAnomaly, kTwoPi);
  if (anomaly < 0.0) anomaly += kTwoPi;
  const double fromPerigee = anomaly <= kPi ? anomaly : kTwoPi - anomaly;
  const double cosBound = std::max(std::cos(std::max(fromPerigee - shift, 0.0)), 0.0);
  const double radius = a0 * (1.0 - elMax * cosBound);
  const double semiLatusRectum = a0 * (1.0 - elMax * elMax);
  return radius * (1.0 - 1.5 * kJ2 / (semiLatusRectum * semiLatusRectum)) -
             0.25 * kJ2 / semiLatusRectum >=
         kSmallestRadius;
}

}  // namespace

bool SurelyStarts(const MeanElements& elements) {
  const double e = elements.eccentricity;
  const double n = elements.meanMotion;
  // Written so that a number that is not one fails every test.
  if (!(e >= 0.0 && e < 1.0 && n > 0.0)) return false;
  const double xke = Xke();
  if (OrdinaryOrbitStarts(e, n, xke)) return true;
  const double a1 = std::cbrt(xke * xke / (n * n));
  const double betaSquared = 1.0 - e * e;
  const double x = 0.75 * kJ2 / (betaSquared * std::sqrt(betaSquared) * a1 * a1);
  if (!(x <= kLargestX)) return false;
  const double a0 = a1 * (1.0 - x);
  double perturbed = e;
  const bool nearEarth = n > kDeepSpaceMotion * (1.0 + 2.5 * x);
  if (!nearEarth) {
    const double reach = kPulls * (1.0 + 2.5 * x) / n;  // times e
    if (!(reach < 1.0)) return false;
    perturbed = e * (1.0 + reach);
    if (!(perturbed < 1.0)) return false;
  }
  const double k = kLongPeriodReach / (a0 * (1.0 - perturbed * perturbed));
  if (a0 * (1.0 - perturbed - k) >= kSmallestPerigeeRadius) return true;
  return nearEarth && AboveTheSurfaceAtEpoch(elements, a0);
}

}  // namespace sgp4
