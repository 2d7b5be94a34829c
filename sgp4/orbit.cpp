#include "sgp4/orbit.h"

#include <cmath>  // std::sqrt, std::pow, std::sin, std::cos, std::fabs

#include "sgp4/sidereal_time.h"
#include "sgp4/wgs72.h"

namespace sgp4 {
namespace {

// The Julian date of the day count's origin, 1949 December 31 00:00 UT.
constexpr double kJulianDateOfDayZero = 2433281.5;

// Below a perigee of this height the drag takes its simpler form.
constexpr double kSimpleDragPerigeeKm = 220.0;

// The density function's reference heights (q0, s): a perigee below 156 km lowers s to 20 km
// under the perigee, and to 20 km above the surface below a perigee of 98 km.
constexpr double kDensityTopKm = 120.0;
constexpr double kDensityBottomKm = 78.0;
constexpr double kLowPerigeeKm = 156.0;
constexpr double kVeryLowPerigeeKm = 98.0;
constexpr double kLowestDensityBottomKm = 20.0;

// The original mean motion (radians per minute): the set's mean motion is Kozai's, and the
// J2 term of the semi-major axis is taken out of it.
double OriginalMeanMotion(const MeanElements& elements) {
  const double a1 = std::pow(Xke() / elements.meanMotion, kTwoThirds);
  return elements.meanMotion /
         (1.0 + KozaiDelta(a1, elements.eccentricity, std::cos(elements.inclination)));
}

// The density function's lower reference height s, in km above the surface, for a perigee.
double DensityBottomKm(double perigeeKm) {
  if (perigeeKm >= kLowPerigeeKm) return kDensityBottomKm;
  return perigeeKm < kVeryLowPerigeeKm ? kLowestDensityBottomKm : perigeeKm - kDensityBottomKm;
}

// Whether the drag's coefficients are all finite: the density function's terms divide by
// a0 - s and by a power of |1 - eta^2|, which are zero where the perigee sits at s.
bool DragIsFinite(const MeanElements& el, double n0) {
  constexpr double kSmallest = 1.0e-6;
  const double a0 = std::pow(Xke() / n0, kTwoThirds);
  const double perigeeKm = (a0 * (1.0 - el.eccentricity) - 1.0) * kEarthRadiusKm;
  const double s = DensityBottomKm(perigeeKm) / kEarthRadiusKm + 1.0;
  const double eta = a0 * el.eccentricity / (a0 - s);
  return std::fabs(a0 - s) >= kSmallest && std::fabs(1.0 - eta * eta) >= kSmallest;
}

void StartNearEarth(const MeanElements& el, double n0, NearEarthTerms& t) {
  const double re = kEarthRadiusKm;
  const double e = el.eccentricity;
  t.factors = FactorsOf(el.inclination);
  const double cosI = t.factors.cosI;
  const double sinI = t.factors.sinI;
  const double cos2 = cosI * cosI;
  const double betaSquared = 1.0 - e * e;
  const double beta = std::sqrt(betaSquared);
  const double a0 = std::pow(Xke() / n0, kTwoThirds);
  const double p0 = a0 * betaSquared;  // semi-latus rectum
  const double perigeeKm = (a0 * (1.0 - e) - 1.0) * re;
  t.simplifiedDrag = a0 * (1.0 - e) < kSimpleDragPerigeeKm / re + 1.0;

  const double sKm = DensityBottomKm(perigeeKm);
  const double q0ms4 = std::pow((kDensityTopKm - sKm) / re, 4.0);
  const double s = sKm / re + 1.0;

  const double xi = 1.0 / (a0 - s);
  const double eta = a0 * e * xi;
  const double eta2 = eta * eta;
  const double eeta = e * eta;
  const double psi2 = std::fabs(1.0 - eta2);
  const double coef = q0ms4 * std::pow(xi, 4.0);
  const double coef1 = coef / std::pow(psi2, 3.5);
  const double c2 =
      coef1 * n0 *
      (a0 * (1.0 + 1.5 * eta2 + eeta * (4.0 + eta2)) +
       0.375 * kJ2 * xi / psi2 * t.factors.x3cos2m1 * (8.0 + 3.0 * eta2 * (8.0 + eta2)));
  t.c1 = el.bstar * c2;
  const double c3 = e > 1.0e-4 ? -2.0 * coef * xi * kJ3OverJ2 * n0 * sinI / e : 0.0;
  t.c4 = 2.0 * n0 * coef1 * a0 * betaSquared *
         (eta * (2.0 + 0.5 * eta2) + e * (0.5 + 2.0 * eta2) -
          kJ2 * xi / (a0 * psi2) *
              (-3.0 * t.factors.x3cos2m1 * (1.0 - 2.0 * eeta + eta2 * (1.5 - 0.5 * eeta)) +
               0.75 * t.factors.x1mcos2 * (2.0 * eta2 - eeta * (1.0 + eta2)) *
                   std::cos(2.0 * el.argumentOfPerigee)));
  t.c5 = 2.0 * coef1 * a0 * betaSquared * (1.0 + 2.75 * (eta2 + eeta) + eeta * eta2);

  // The secular rates from J2, J2 squared and J4.
  const double cos4 = cos2 * cos2;
  const double pinv2 = 1.0 / (p0 * p0);
  const double temp1 = 1.5 * kJ2 * pinv2 * n0;
  const double temp2 = 0.5 * temp1 * kJ2 * pinv2;
  const double temp3 = -0.46875 * kJ4 * pinv2 * pinv2 * n0;
  t.meanAnomalyRate = n0 + 0.5 * temp1 * beta * t.factors.x3cos2m1 +
                      0.0625 * temp2 * beta * (13.0 - 78.0 * cos2 + 137.0 * cos4);
  t.perigeeRate = -0.5 * temp1 * (1.0 - 5.0 * cos2) +
                  0.0625 * temp2 * (7.0 - 114.0 * cos2 + 395.0 * cos4) +
                  temp3 * (3.0 - 36.0 * cos2 + 49.0 * cos4);
  const double nodeJ2 = -temp1 * cosI;
  t.nodeRate =
      nodeJ2 + (0.5 * temp2 * (4.0 - 19.0 * cos2) + 2.0 * temp3 * (3.0 - 7.0 * cos2)) * cosI;

  t.perigeeDrag = el.bstar * c3 * std::cos(el.argumentOfPerigee);
  t.anomalyDrag = e > 1.0e-4 ? -kTwoThirds * coef * el.bstar / eeta : 0.0;
  t.nodeDrag = 3.5 * betaSquared * nodeJ2 * t.c1;
  t.t2cof = 1.5 * t.c1;
  const double delmo = 1.0 + eta * std::cos(el.meanAnomaly);
  t.delmo = delmo * delmo * delmo;
  t.sinM0 = std::sin(el.meanAnomaly);
  t.eta = eta;

  const double c1sq = t.c1 * t.c1;
  t.d2 = 4.0 * a0 * xi * c1sq;
  const double temp = t.d2 * xi * t.c1 / 3.0;
  t.d3 = (17.0 * a0 + s) * temp;
  t.d4 = 0.5 * temp * a0 * xi * (221.0 * a0 + 31.0 * s) * t.c1;
  t.t3cof = t.d2 + 2.0 * c1sq;
  t.t4cof = 0.25 * (3.0 * t.d3 + t.c1 * (12.0 * t.d2 + 10.0 * c1sq));
  t.t5cof = 0.2 * (3.0 * t.d4 + 12.0 * t.c1 * t.d3 + 6.0 * t.d2 * t.d2 +
                   15.0 * c1sq * (2.0 * t.d2 + c1sq));
}

}  // namespace

namespace {

// The orbit of the original mean motion `n0`, with or without the near-Earth theory's secular
// and drag coefficients.
Orbit Start(const MeanElements& elements, double n0, bool withTimeTerms) {
  Orbit orbit;
  orbit.elements = elements;
  orbit.meanMotion = n0;
  if (withTimeTerms) {
    StartNearEarth(elements, orbit.meanMotion, orbit.nearEarth);
  } else {
    orbit.nearEarth.factors = FactorsOf(elements.inclination);
  }
  orbit.deepSpace = kTwoPi / orbit.meanMotion >= kDeepSpacePeriodMinutes;
  if (orbit.deepSpace) {
    orbit.siderealTimeAtEpoch = GreenwichSiderealTime(elements.epochDays + kJulianDateOfDayZero);
    orbit.nearEarth.simplifiedDrag = true;
    StartLunarSolar(elements, orbit.meanMotion, orbit.periodics, orbit.deepRates);
    const NearEarthTerms& t = orbit.nearEarth;
    orbit.resonance = StartResonance(
        elements,
        {orbit.meanMotion, t.meanAnomalyRate, t.perigeeRate, t.nodeRate, orbit.siderealTimeAtEpoch},
        orbit.deepRates);
  }
  return orbit;
}

}  // namespace

Orbit StartOrbit(const MeanElements& elements) {
  return Start(elements, OriginalMeanMotion(elements), true);
}

double KozaiDelta(double a1, double eccentricity, double cosI) {
  const double betaSquared = 1.0 - eccentricity * eccentricity;
  const double beta = std::sqrt(betaSquared);
  const double d1 = 0.75 * kJ2 * (3.0 * cosI * cosI - 1.0) / (beta * betaSquared);
  const double firstDelta = d1 / (a1 * a1);
  const double a0 = a1 * (1.0 - firstDelta * firstDelta -
                          firstDelta * (1.0 / 3.0 + 134.0 * firstDelta * firstDelta / 81.0));
  return d1 / (a0 * a0);
}

Orbit StartOrbitAtEpoch(const MeanElements& elements) {
  const double n0 = OriginalMeanMotion(elements);
  return Start(elements, n0, !DragIsFinite(elements, n0));
}

}  // namespace sgp4
