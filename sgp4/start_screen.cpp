#include "sgp4/start_screen.h"

#include <algorithm>  // std::max, std::min
#include <cmath>      // std::acos, std::cbrt, std::cos, std::fabs, std::fmod, std::sqrt

#include "sgp4/lunar_solar.h"
#include "sgp4/orbit.h"
#include "sgp4/wgs72.h"

namespace sgp4 {

// The Sun's and the Moon's pull (for their periodic terms below) and the long-period terms'
// coefficient |J3 / J2| / 2, rounded up.
constexpr double kPulls = (kSunPull + kMoonPull) * (1.0 + 1e-9);
constexpr double kHalfJ3OverJ2 = 0.5 * 0.002345069720011528;
static_assert(kHalfJ3OverJ2 >= -0.5 * kJ3OverJ2);
// The periodic terms move the eccentricity by at most 11 e beta pull / n0 (below).
constexpr double kEccentricityPull = 11.0;

// An orbit whose perigee stays 1.01 Earth radii from the centre, whatever the theory's terms
// do, starts: the short-period terms scale the radius by at least 1 - 1.5 J2 / q^2 and take at
// most 0.25 J2 / q from it, which leaves more than 1 for q of 1.01 or more. With a1 the
// semi-major axis of the set's mean motion n, for every a1 from t0 on:
// - the J2 correction that recovers the original mean motion n0 scales n by 1 / (1 + delta),
//   delta between -x and 2.2 x, x = 0.75 J2 / (beta^3 a1^2) at most that of t0 (up to 0.05):
//   so a0 is at least a1 (1 - x), and 1 / n0 at most (1 + 2.2 x) / n;
// - the Sun and the Moon leave the eccentricity between e (1 - r) and e (1 + r), r their
//   reach (taken also for the orbits that do not feel them);
// - the long-period term lengthens the eccentricity vector by at most
//   k = |J3 / J2| / 2 / (a0 (1 - e'^2)).
// So a1 of t1 = 1.01 / ((1 - x) (1 - e' - k)) or more, with x and k of t0 = 1.01 / (1 - e), is
// enough; the test takes its cube, a1^3 = xke^2 / n^2, and needs no root.
constexpr double kSmallestPerigeeRadius = 1.01;
constexpr double kLargestX = 0.05;
constexpr double kLargestDeltaFactor = 2.2;

bool StartsWhateverTheAngles(double e, double n) {
  // Written so that a number that is not one fails every test.
  if (!(e >= 0.0 && e < 1.0 && n > 0.0)) return false;
  const double xke = Xke();
  const double cube = xke * xke / (n * n);
  const double t0 = kSmallestPerigeeRadius / (1.0 - e);
  if (!(cube >= t0 * t0 * t0)) return false;
  const double betaSquared = 1.0 - e * e;
  const double beta = std::sqrt(betaSquared);
  const double x = 0.75 * kJ2 / (betaSquared * beta * t0 * t0);
  if (!(x <= kLargestX)) return false;
  const double reach = kEccentricityPull * beta * kPulls * (1.0 + kLargestDeltaFactor * x) / n;
  if (!(reach < 1.0)) return false;
  const double perturbed = std::max(e, kSmallestEccentricity) * (1.0 + reach);
  const double k = kHalfJ3OverJ2 / (t0 * (1.0 - x) * (1.0 - perturbed * perturbed));
  const double room = 1.0 - perturbed - k;
  if (!(room > 0.0)) return false;
  const double t1 = kSmallestPerigeeRadius / ((1.0 - x) * room);
  return cube >= t1 * t1 * t1;
}

namespace {

// Every other orbit is decided by where the satellite stands at the epoch. Before the
// short-period terms its radius is rl = a0 (1 - el cos E), where el is the length of the
// eccentricity vector (a_xN, a_yN) that Kepler's equation takes and E the eccentric anomaly
// from that vector's perigee, E - el sin E = M', M' the mean anomaly from the same perigee.
// The bound knows a0 to rounding, el within an interval and M' within a shift of the set's
// mean anomaly, and uses three facts: rl / a0 grows with |M'| from perigee (0) to apogee (pi);
// it changes by at most |d el| with el; and Kepler's M(E) = E - el sin E grows with E, so that
// a mean anomaly of M(E) or more puts the satellite at E or further from perigee.
//
// Margins: the bound computes a0 as the theory does, with a cube root and a series for its
// powers of 2/3 (to 2e-12 of itself), and the set's angles to within a few units in the last
// place; the theory solves Kepler's equation to a step of 1e-12, which for el of 0.99 or less
// it reaches within its ten steps (at most nine, over 200,001 mean anomalies from 0 to pi for
// each of 401 el from 0 to 0.995, and 2,000,001 for 0.99 and 0.995). The margin on the radius
// is a hundred times all of that; the one on the mean anomaly also covers the sine of an angle
// taken from its cosine (below).
constexpr double kRadiusMargin = 1e-9;   // Earth radii, and in rl / a0
constexpr double kAnomalyMargin = 1e-7;  // radians
constexpr double kLargestEccentricity = 0.99;

// The long-period terms: the eccentricity vector gains (0, aycof / p) with |aycof| at most
// 0.5 |J3 / J2|, which turns it by at most asin(k / e) < pi/2 k / e; the mean longitude gains
// xlcof a_xN / p, with |xlcof| = |J3 / J2| / 4 sin i |3 + 5 cos i| / (1 + cos i), at most
// 2 |J3 / J2| tan(i / 2) <= 4 |J3 / J2| / (pi - i). (p is a0 (1 - e^2).) Within 0.01 of 180
// degrees the bound leaves the set to the theory.
constexpr double kLongitudeFactor = 8.0 * kHalfJ3OverJ2;  // 4 |J3 / J2|
constexpr double kLeastRetrogradeGap = 0.01;

// The Sun's and the Moon's periodic terms at the epoch, for an orbit of 225 minutes or more,
// with s3 = pull / n0 summed over both bodies: each term is a coefficient times functions of
// the body's anomaly of at most 1/4 (or sin f), the coefficients sums of products of direction
// cosines (each at most 1 in size) and of e^2. They change the eccentricity by at most
// 7.5 e beta s3 (the bound takes 11), the mean anomaly by at most 58 s3 (it takes 60), and the
// inclination by at most 36 s3 / beta. Whichever form the theory shifts the node and the
// perigee in (below an inclination of 0.2 another one), the radius does not depend on them.
constexpr double kAnomalyPull = 60.0;
constexpr double kInclinationPull = 36.0;
// The factors of the inclination, from its cosine, are within a few units in the last place.
constexpr double kFactorMargin = 1e-12;
// A semi-major axis of 10,000 Earth radii or more (a turn in some 3 years) is left to the
// theory, so that the margins, absolute, stay above the rounding.
constexpr double kLargestAxis = 1e4;

// The drag's terms are not finite where the density function's lower height s meets the
// perigee, the apogee or the semi-major axis (within 5e-7 a0 e, or 1e-6, of it), which happens
// only at 20 km, the height it takes below a perigee of 98 km; there the theory's state at the
// epoch is not a number, which the bound leaves to it.
constexpr double kDragHeight = 1.0 + 20.0 / kEarthRadiusKm;

bool AtDragHeight(double radius, double a0) {
  return std::fabs(radius - kDragHeight) <= 1e-5 + 1e-6 * a0;
}

// The semi-major axis a0 of the original mean motion, as the theory recovers it from the set's
// (Kozai's) n: n0 = n / (1 + delta), so that a0 = a1 (1 + delta)^(2/3), a1 that of n. For
// |delta| up to 0.01 a series to delta^4 gives the power to within 0.02 delta^5, 2e-12.
double OriginalSemiMajorAxis(double e, double n, double cosI, double xke) {
  const double ratio = xke / n;
  const double a1 = std::cbrt(ratio * ratio);
  const double delta = KozaiDelta(a1, e, cosI);
  constexpr double kSeriesDelta = 0.01;
  if (std::fabs(delta) > kSeriesDelta) {
    const double growth = 1.0 + delta;
    return a1 * std::cbrt(growth * growth);
  }
  return a1 * (1.0 + delta * (2.0 / 3.0 + delta * (-1.0 / 9.0 +
                                                   delta * (4.0 / 81.0 + delta * (-7.0 / 243.0)))));
}

// What the bound knows of the orbit at the epoch.
struct EpochOrbit {
  double axis = 0;                         // a0, Earth radii
  double lengthLow = 0, lengthHigh = 0;    // el
  double anomalyLow = 0, anomalyHigh = 0;  // |M'|, within 0 to pi
  double leastSemiLatusRectum = 0;         // a0 (1 - el^2)
  // The short-period terms' factors of the inclination, 3 cos^2 i - 1 and 1 - cos^2 i, at
  // their least and most.
  double x3cos2m1Low = -1, x3cos2m1High = 2;
  double x1mcos2High = 1;
};

// The set's mean anomaly from perigee, 0 to pi either way round.
double FoldedAnomaly(double meanAnomaly) {
  double anomaly = meanAnomaly;
  if (!(anomaly >= 0.0 && anomaly < kTwoPi)) {
    anomaly = std::fmod(anomaly, kTwoPi);
    if (anomaly < 0.0) anomaly += kTwoPi;
  }
  return anomaly <= kPi ? anomaly : kTwoPi - anomaly;
}

// False where the bound cannot say what the theory takes, or a condition other than the
// satellite's radius may decide.
bool Bound(const MeanElements& el, EpochOrbit& orbit) {
  const double e0 = el.eccentricity;
  const double xke = Xke();
  const double cosI = std::cos(el.inclination);
  const double a0 = OriginalSemiMajorAxis(e0, el.meanMotion, cosI, xke);
  if (!(a0 > 0.0 && a0 < kLargestAxis)) return false;
  if (AtDragHeight(a0 * (1.0 - e0), a0) || AtDragHeight(a0, a0) ||
      AtDragHeight(a0 * (1.0 + e0), a0)) {
    return false;
  }
  // The period 2 pi a0^1.5 / xke against the deep-space theory's 225 minutes, by its square.
  const double cube = a0 * a0 * a0;
  const double deepSpaceRoot = kDeepSpacePeriodMinutes * xke / kTwoPi;
  const double deepSpaceCube = deepSpaceRoot * deepSpaceRoot;
  if (std::fabs(cube - deepSpaceCube) < 1e-9 * deepSpaceCube) return false;

  // The mean eccentricity and inclination that the periodic terms start from.
  const double e = std::max(e0, kSmallestEccentricity);
  double eLow = e;
  double eHigh = e;
  double inclinationHigh = el.inclination;
  double anomalyShift = kAnomalyMargin;
  if (cube >= deepSpaceCube) {
    const double s3 = kPulls * a0 * std::sqrt(a0) / xke;  // pull / n0
    const double beta = std::sqrt(1.0 - e0 * e0);
    const double eccentricityReach = kEccentricityPull * e0 * beta * s3;
    const double inclinationReach = kInclinationPull * s3 / beta;
    eLow = e - eccentricityReach;
    eHigh = e + eccentricityReach;
    // Past 0 or 1 the theory gives up on the perturbed eccentricity.
    if (!(eLow >= 0.0 && eHigh <= 1.0)) return false;
    inclinationHigh = std::fabs(el.inclination) + inclinationReach;
    anomalyShift += kAnomalyPull * s3;
  } else {
    const double cos2 = cosI * cosI;
    orbit.x3cos2m1Low = 3.0 * cos2 - 1.0 - kFactorMargin;
    orbit.x3cos2m1High = 3.0 * cos2 - 1.0 + kFactorMargin;
    orbit.x1mcos2High = 1.0 - cos2 + kFactorMargin;
  }
  if (!(eHigh <= kLargestEccentricity && inclinationHigh <= kPi - kLeastRetrogradeGap)) {
    return false;
  }
  const double tau = 1.0 / (a0 * (1.0 - eHigh * eHigh));  // 1 / p at its largest
  const double k = kHalfJ3OverJ2 * tau;
  orbit.axis = a0;
  orbit.lengthLow = std::max(eLow - k, 0.0);
  orbit.lengthHigh = eHigh + k;
  if (!(orbit.lengthHigh <= kLargestEccentricity)) return false;
  const double turn = k < eLow ? 0.5 * kPi * k / eLow : kPi;
  anomalyShift += turn + kLongitudeFactor / (kPi - inclinationHigh) * tau * eHigh;
  const double anomaly = FoldedAnomaly(el.meanAnomaly);
  orbit.anomalyLow = std::max(anomaly - anomalyShift, 0.0);
  orbit.anomalyHigh = std::min(anomaly + anomalyShift, kPi);
  orbit.leastSemiLatusRectum = a0 * (1.0 - orbit.lengthHigh * orbit.lengthHigh);
  return true;
}

// Whether Kepler's equation, with the eccentricity `length`, puts rl / a0 at `radius` or
// above for every mean anomaly from perigee from `anomaly` on (`above`), or below it for every
// one up to `anomaly` (not `above`): through the eccentric anomaly E where 1 - length cos E is
// that radius, and its mean anomaly M(E) = E - length sin E.
bool KeplerRadiusBeyond(double length, double anomaly, double radius, bool above) {
  // cos E of the radius, a little further on, so that the radius at E passes it for sure: the
  // cosine of the arc cosine E is within 2e-15 of cosE.
  const double cosE = (1.0 - radius) / length + (above ? -1e-12 : 1e-12);
  if (cosE >= 1.0) return above;    // every anomaly is far enough out, or none is in
  if (cosE <= -1.0) return !above;  // no anomaly is far enough out, or every one is in
  // Most sets stand far beyond that anomaly, which the arc cosine need not show: M(E) <= E,
  // and E = pi/2 - asin(cosE) <= pi/2 - cosE from 0 on (asin x >= x), <= pi/2 - pi/2 cosE
  // below it (asin is convex from 0 to 1). A mean anomaly past that bound, by the margin and
  // 1e-14 for the rounding of the arc cosine and of the sums (a few units in the last place
  // of pi, 4.4e-16), passes the test below too: the two answers are the same.
  if (above) {
    const double eccentricAnomalyHigh = 0.5 * kPi - (cosE >= 0.0 ? cosE : 0.5 * kPi * cosE);
    if (anomaly >= eccentricAnomalyHigh + kAnomalyMargin + 1e-14) return true;
  }
  // sin E from cosE is within 7e-8 of the sine of the arc cosine, as sqrt(x) and sqrt(y)
  // differ by at most sqrt(|x - y|).
  const double meanAnomaly = std::acos(cosE) - length * std::sqrt(1.0 - cosE * cosE);
  return above ? anomaly >= meanAnomaly + kAnomalyMargin : anomaly <= meanAnomaly - kAnomalyMargin;
}

}  // namespace

std::optional<Error> QuickStartError(const MeanElements& elements) {
  const double e = elements.eccentricity;
  if (StartsWhateverTheAngles(e, elements.meanMotion)) return Error::kNone;
  if (!(e >= 0.0 && e < 1.0 && elements.meanMotion > 0.0)) return std::nullopt;
  EpochOrbit orbit;
  if (!Bound(elements, orbit)) return std::nullopt;

  // The short-period terms scale rl by 1 - 0.75 J2 / p^2 beta_l x3cos2m1 and add
  // 0.25 J2 / p x1mcos2 cos 2u, p the semi-latus rectum and beta_l from 0 to 1.
  const double perP = 1.0 / orbit.leastSemiLatusRectum;
  const double scale = 0.75 * kJ2 * perP * perP;
  const double shrink = scale * std::max(orbit.x3cos2m1High, 0.0);
  const double grow = scale * std::max(-orbit.x3cos2m1Low, 0.0);
  if (!(shrink < 0.5)) return std::nullopt;
  const double added = 0.25 * kJ2 * perP * orbit.x1mcos2High;
  const double lowest = (1.0 + added) / (1.0 - shrink) + kRadiusMargin;  // above it, r >= 1
  const double highest = (1.0 - added) / (1.0 + grow) - kRadiusMargin;   // below it, r < 1
  // el's interval, as its middle and half its width, by which rl / a0 moves at most.
  const double length = 0.5 * (orbit.lengthLow + orbit.lengthHigh);
  const double width = 0.5 * (orbit.lengthHigh - orbit.lengthLow);
  const double perAxis = 1.0 / orbit.axis;
  if (KeplerRadiusBeyond(length, orbit.anomalyLow, lowest * perAxis + width, true)) {
    return Error::kNone;
  }
  if (KeplerRadiusBeyond(length, orbit.anomalyHigh, highest * perAxis - width, false)) {
    return Error::kDecayed;
  }
  return std::nullopt;
}

}  // namespace sgp4
