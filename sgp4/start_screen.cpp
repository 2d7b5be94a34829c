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
// The bound knows a0 within a range (for one set, its rounding; for a cell of sets, the range
// argued before CellAnomalyThresholds), el within an interval and M' within a shift of the
// set's mean anomaly, and uses three facts: rl / a0 grows with |M'| from perigee (0) to apogee
// (pi); it changes by at most |d el| with el; and Kepler's M(E) = E - el sin E grows with E, so
// that a mean anomaly of M(E) or more puts the satellite at E or further from perigee.
//
// Margins: for one set the bound computes a0 as the theory does, with a cube root and a series
// for its powers of 2/3 (to 2e-12 of itself), and the set's angles to within a few units in the
// last place; the theory solves Kepler's equation to a step of 1e-12, which for el of 0.99 or less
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

// What the bound knows of a set's orbit, or of every orbit of a cell of sets, before the epoch's
// terms: each quantity within a closed range.
struct OrbitRanges {
  double eccentricityLow = 0, eccentricityHigh = 0;  // as the sets give them
  double axisLow = 0, axisHigh = 0;                  // a0, Earth radii
  double inclinationHigh = 0;                        // |i|
  double cos2Low = 0, cos2High = 1;                  // cos^2 i
};

// What the bound knows of the orbit at the epoch.
struct EpochOrbit {
  double axisLow = 0, axisHigh = 0;      // a0
  double lengthLow = 0, lengthHigh = 0;  // el
  double anomalyShift = 0;               // |M' - M|, M the set's mean anomaly, at most
  double leastSemiLatusRectum = 0;       // a0 (1 - el^2)
  // The short-period terms' factors of the inclination, 3 cos^2 i - 1 and 1 - cos^2 i, at
  // their least and most.
  double x3cos2m1Low = -1, x3cos2m1High = 2;
  double x1mcos2High = 1;
};

// Whether some radius from `low` to `high` lies at the drag's lowest height.
bool NearDragHeight(double low, double high, double axisHigh) {
  const double tolerance = 1e-5 + 1e-6 * axisHigh;
  return low - tolerance <= kDragHeight && kDragHeight <= high + tolerance;
}

// False where the bound cannot say what the theory takes, or a condition other than the
// satellite's radius may decide, for some orbit of `ranges`.
bool Bound(const OrbitRanges& ranges, EpochOrbit& orbit) {
  const double e0Low = ranges.eccentricityLow;
  const double e0High = ranges.eccentricityHigh;
  const double axisLow = ranges.axisLow;
  const double axisHigh = ranges.axisHigh;
  if (!(axisLow > 0.0 && axisHigh < kLargestAxis)) return false;
  if (NearDragHeight(axisLow * (1.0 - e0High), axisHigh * (1.0 - e0Low), axisHigh) ||
      NearDragHeight(axisLow, axisHigh, axisHigh) ||
      NearDragHeight(axisLow * (1.0 + e0Low), axisHigh * (1.0 + e0High), axisHigh)) {
    return false;
  }
  // The period 2 pi a0^1.5 / xke against the deep-space theory's 225 minutes, by its square.
  const double xke = Xke();
  const double deepSpaceRoot = kDeepSpacePeriodMinutes * xke / kTwoPi;
  const double deepSpaceCube = deepSpaceRoot * deepSpaceRoot;
  // Where the theory may take either form (an orbit near 225 minutes, or a cell across it),
  // the deep-space terms' reach below covers the near-Earth form too, whose factors of the
  // inclination then keep their widest ranges.
  const double cubeHigh = axisHigh * axisHigh * axisHigh;
  const bool mayBeDeepSpace = cubeHigh > deepSpaceCube * (1.0 - 1e-9);

  // The mean eccentricity and inclination that the periodic terms start from.
  double eLow = std::max(e0Low, kSmallestEccentricity);
  double eHigh = std::max(e0High, kSmallestEccentricity);
  double inclinationHigh = ranges.inclinationHigh;
  orbit.anomalyShift = kAnomalyMargin;
  if (mayBeDeepSpace) {
    const double s3 = kPulls * axisHigh * std::sqrt(axisHigh) / xke;  // pull / n0
    // e beta at its most, and beta at its least.
    const double eBetaHigh = e0High * std::sqrt(1.0 - e0Low * e0Low);
    const double betaLow = std::sqrt(1.0 - e0High * e0High);
    const double eccentricityReach = kEccentricityPull * eBetaHigh * s3;
    eLow -= eccentricityReach;
    eHigh += eccentricityReach;
    // Past 0 or 1 the theory gives up on the perturbed eccentricity.
    if (!(eLow >= 0.0 && eHigh <= 1.0)) return false;
    inclinationHigh += kInclinationPull * s3 / betaLow;
    orbit.anomalyShift += kAnomalyPull * s3;
  } else {
    orbit.x3cos2m1Low = 3.0 * ranges.cos2Low - 1.0 - kFactorMargin;
    orbit.x3cos2m1High = 3.0 * ranges.cos2High - 1.0 + kFactorMargin;
    orbit.x1mcos2High = 1.0 - ranges.cos2Low + kFactorMargin;
  }
  if (!(eHigh <= kLargestEccentricity && inclinationHigh <= kPi - kLeastRetrogradeGap)) {
    return false;
  }
  const double tau = 1.0 / (axisLow * (1.0 - eHigh * eHigh));  // 1 / p at its largest
  const double k = kHalfJ3OverJ2 * tau;
  orbit.axisLow = axisLow;
  orbit.axisHigh = axisHigh;
  orbit.lengthLow = std::max(eLow - k, 0.0);
  orbit.lengthHigh = eHigh + k;
  if (!(orbit.lengthHigh <= kLargestEccentricity)) return false;
  const double turn = k < eLow ? 0.5 * kPi * k / eLow : kPi;
  orbit.anomalyShift += turn + kLongitudeFactor / (kPi - inclinationHigh) * tau * eHigh;
  orbit.leastSemiLatusRectum = axisLow * (1.0 - orbit.lengthHigh * orbit.lengthHigh);
  return true;
}

static_assert(kBeyondApogee > kPi);

// The least mean anomaly from perigee M' from which on Kepler's equation, with the
// eccentricity `length`, puts rl / a0 at `radius` or above: through the eccentric anomaly E
// where 1 - length cos E is that radius, a little further on (the cosine of the arc cosine E is
// within 2e-15 of cosE), and its mean anomaly M(E) = E - length sin E. 0 where every one does,
// kBeyondApogee where none.
double AnomalyAbove(double length, double radius) {
  const double cosE = (1.0 - radius) / length - 1e-12;
  if (cosE >= 1.0) return 0.0;
  if (cosE <= -1.0) return kBeyondApogee;
  // sin E from cosE is within 7e-8 of the sine of the arc cosine, as sqrt(x) and sqrt(y)
  // differ by at most sqrt(|x - y|).
  return std::acos(cosE) - length * std::sqrt(1.0 - cosE * cosE) + kAnomalyMargin;
}

// The greatest M' up to which Kepler's rl / a0 is below `radius`, as above: below 0 where
// none is, kBeyondApogee where every one is.
double AnomalyBelow(double length, double radius) {
  const double cosE = (1.0 - radius) / length + 1e-12;
  if (cosE >= 1.0) return -1.0;
  if (cosE <= -1.0) return kBeyondApogee;
  return std::acos(cosE) - length * std::sqrt(1.0 - cosE * cosE) - kAnomalyMargin;
}

// The thresholds on the set's own mean anomaly, folded, that `orbit` gives.
AnomalyThresholds ThresholdsOf(const EpochOrbit& orbit) {
  // The short-period terms scale rl by 1 - 0.75 J2 / p^2 beta_l x3cos2m1 and add
  // 0.25 J2 / p x1mcos2 cos 2u, p the semi-latus rectum and beta_l from 0 to 1.
  const double perP = 1.0 / orbit.leastSemiLatusRectum;
  const double scale = 0.75 * kJ2 * perP * perP;
  const double shrink = scale * std::max(orbit.x3cos2m1High, 0.0);
  const double grow = scale * std::max(-orbit.x3cos2m1Low, 0.0);
  if (!(shrink < 0.5)) return {};
  const double added = 0.25 * kJ2 * perP * orbit.x1mcos2High;
  const double lowest = (1.0 + added) / (1.0 - shrink) + kRadiusMargin;  // above it, r >= 1
  const double highest = (1.0 - added) / (1.0 + grow) - kRadiusMargin;   // below it, r < 1
  // el's interval, as its middle and half its width, by which rl / a0 moves at most.
  const double length = 0.5 * (orbit.lengthLow + orbit.lengthHigh);
  const double width = 0.5 * (orbit.lengthHigh - orbit.lengthLow);
  const double above = AnomalyAbove(length, lowest / orbit.axisLow + width);
  const double below = AnomalyBelow(length, highest / orbit.axisHigh - width);
  // M' is within the shift of the set's mean anomaly, and from 0 to pi.
  return {above > 0.0 ? above + orbit.anomalyShift : 0.0,
          below < kPi ? below - orbit.anomalyShift : kBeyondApogee};
}

// The set's mean anomaly from perigee, 0 to pi either way round.
double FoldedAnomaly(double meanAnomaly) {
  double anomaly = meanAnomaly;
  if (!(anomaly >= 0.0 && anomaly < kTwoPi)) {
    anomaly = std::fmod(anomaly, kTwoPi);
    if (anomaly < 0.0) anomaly += kTwoPi;
  }
  return anomaly <= kPi ? anomaly : kTwoPi - anomaly;
}

// The largest |f| for which the bounds of a cell's semi-major axes hold (below).
constexpr double kLargestCellDelta = 0.05;

}  // namespace

std::optional<Error> QuickStartError(const MeanElements& elements) {
  const double e = elements.eccentricity;
  if (StartsWhateverTheAngles(e, elements.meanMotion)) return Error::kNone;
  if (!(e >= 0.0 && e < 1.0 && elements.meanMotion > 0.0)) return std::nullopt;
  const double cosI = std::cos(elements.inclination);
  const double axis = OriginalSemiMajorAxis(e, elements.meanMotion, cosI, Xke());
  const OrbitRanges ranges{e,           e,          axis, axis, std::fabs(elements.inclination),
                           cosI * cosI, cosI * cosI};
  EpochOrbit orbit;
  if (!Bound(ranges, orbit)) return std::nullopt;
  const AnomalyThresholds thresholds = ThresholdsOf(orbit);
  const double anomaly = FoldedAnomaly(elements.meanAnomaly);
  if (anomaly >= thresholds.startsFrom) return Error::kNone;
  if (anomaly <= thresholds.decaysUpTo) return Error::kDecayed;
  return std::nullopt;
}

// A cell's semi-major axes a0 = a1 (1 + delta)^(2/3), with a1 that of a mean motion n of the
// cell and delta = d1 / a0'^2, a0' = a1 (1 - f / 3 - f^2 - 134/81 f^3), f = d1 / a1^2 and
// d1 = 0.75 J2 (3 cos^2 i - 1) / beta^3. With |f| at most F (0.05 or less), a0' is at least
// a1 (1 - F / 3 - F^2 - 1.66 F^3), so that delta lies within d1's extremes over a1's least
// squared, over that factor squared; and (1 + x)^(2/3) is at least 1 + x below 0 and at most
// 1 + 2/3 x (it is concave). The theory's a0 rounds within a few units in the last place of
// that, which the relative margin of 1e-12 covers a thousand times.
AnomalyThresholds CellAnomalyThresholds(const ElementCell& cell) {
  const double e0Low = cell.eccentricityLow;
  const double e0High = cell.eccentricityHigh;
  if (!(e0Low >= 0.0 && e0High < 1.0 && cell.meanMotionLow > 0.0)) return {};
  const double xke = Xke();
  const double ratioLow = xke / cell.meanMotionHigh;
  const double ratioHigh = xke / cell.meanMotionLow;
  const double a1Low = std::cbrt(ratioLow * ratioLow);
  const double a1High = std::cbrt(ratioHigh * ratioHigh);
  // cos^2 i falls from 0 to pi/2 and rises from there to pi.
  const double cosLow = std::cos(cell.inclinationLow);
  const double cosHigh = std::cos(cell.inclinationHigh);
  const double cos2OneEnd = cosLow * cosLow;
  const double cos2OtherEnd = cosHigh * cosHigh;
  const bool spansRightAngle =
      cell.inclinationLow <= 0.5 * kPi && 0.5 * kPi <= cell.inclinationHigh;
  const double cos2Low = spansRightAngle ? 0.0 : std::min(cos2OneEnd, cos2OtherEnd);
  const double cos2High = std::max(cos2OneEnd, cos2OtherEnd);
  const double betaSquared = 1.0 - e0High * e0High;
  const double perBetaCubed = 1.0 / (betaSquared * std::sqrt(betaSquared));
  const double d1High = std::max(0.75 * kJ2 * (3.0 * cos2High - 1.0) * perBetaCubed, 0.0);
  const double d1LowSize = std::max(0.75 * kJ2 * (1.0 - 3.0 * cos2Low) * perBetaCubed, 0.0);
  const double perA1Squared = 1.0 / (a1Low * a1Low);
  const double f = std::max(d1High, d1LowSize) * perA1Squared;
  if (!(f <= kLargestCellDelta)) return {};
  const double shortening = 1.0 - f / 3.0 - f * f - 1.66 * f * f * f;
  const double perShortSquared = 1.0 / (shortening * shortening);
  const double deltaHigh = d1High * perA1Squared * perShortSquared;
  const double deltaLowSize = d1LowSize * perA1Squared * perShortSquared;
  const OrbitRanges ranges{e0Low,
                           e0High,
                           a1Low * (1.0 - deltaLowSize) * (1.0 - 1e-12),
                           a1High * (1.0 + 2.0 / 3.0 * deltaHigh) * (1.0 + 1e-12),
                           cell.inclinationHigh,
                           cos2Low,
                           cos2High};
  EpochOrbit orbit;
  if (!Bound(ranges, orbit)) return {};
  return ThresholdsOf(orbit);
}

}  // namespace sgp4
