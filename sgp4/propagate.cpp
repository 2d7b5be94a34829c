#include "sgp4/propagate.h"

#include <array>    // std::array
#include <cmath>    // std::sin, std::cos, std::sqrt, std::pow, std::fmod, std::fabs, std::atan2
#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint8_t

#include "sgp4/wgs72.h"

namespace sgp4 {
namespace {

// Kepler's equation is solved to this step in the eccentric anomaly, in at most ten steps of
// at most 0.95 radians.
constexpr double kKeplerTolerance = 1.0e-12;
constexpr int kKeplerSteps = 10;
constexpr double kKeplerLargestStep = 0.95;

// How far below zero the mean eccentricity may fall under drag before the theory gives up.
constexpr double kNegativeEccentricityTolerance = -0.001;

// The mean elements at `minutes` with the secular gravity and the drag; for the near-Earth
// theory's full drag also the terms in t^3 to t^5.
struct SecularState {
  Elements elements;
  double meanMotion = 0;     // radians per minute
  double axisFactor = 0;     // (1 - C1 t - D2 t^2 - ...)^2
  double longitudeDrag = 0;  // added to the mean anomaly, times the original mean motion
  double eccentricityDrag = 0;
};

SecularState SecularAt(const Orbit& orbit, double t) {
  const MeanElements& el = orbit.elements;
  const NearEarthTerms& ne = orbit.nearEarth;
  SecularState s;
  const double meanAnomaly = el.meanAnomaly + ne.meanAnomalyRate * t;
  const double perigee = el.argumentOfPerigee + ne.perigeeRate * t;
  const double node = el.node + ne.nodeRate * t;
  const double t2 = t * t;
  s.elements = {el.eccentricity, el.inclination, node + ne.nodeDrag * t2, perigee, meanAnomaly};
  double tempa = 1.0 - ne.c1 * t;
  s.eccentricityDrag = el.bstar * ne.c4 * t;
  s.longitudeDrag = ne.t2cof * t2;
  if (!ne.simplifiedDrag) {
    const double delomg = ne.perigeeDrag * t;
    const double delmTemp = 1.0 + ne.eta * std::cos(meanAnomaly);
    const double delm = ne.anomalyDrag * (delmTemp * delmTemp * delmTemp - ne.delmo);
    const double temp = delomg + delm;
    s.elements.meanAnomaly = meanAnomaly + temp;
    s.elements.argumentOfPerigee = perigee - temp;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa = tempa - ne.d2 * t2 - ne.d3 * t3 - ne.d4 * t4;
    s.eccentricityDrag += el.bstar * ne.c5 * (std::sin(s.elements.meanAnomaly) - ne.sinM0);
    s.longitudeDrag += ne.t3cof * t3 + t4 * (ne.t4cof + t * ne.t5cof);
  }
  s.axisFactor = tempa * tempa;
  s.meanMotion = orbit.meanMotion;
  return s;
}

// The deep-space secular rates and the resonance, added to the mean elements.
void AddDeepSecular(const Orbit& orbit, double t, SecularState& s) {
  const DeepSecularRates& r = orbit.deepRates;
  Elements& el = s.elements;
  el.eccentricity += r.eccentricity * t;
  el.inclination += r.inclination * t;
  el.argumentOfPerigee += r.argumentOfPerigee * t;
  el.node += r.node * t;
  el.meanAnomaly += r.meanAnomaly * t;
  if (orbit.resonance.kind != Resonance::kNone) {
    IntegrateResonance(orbit.resonance, t, el.node, el.argumentOfPerigee, s.meanMotion,
                       el.meanAnomaly);
  }
}

// The mean elements at `minutes` with the secular terms and the drag, ready for the periodic
// terms: the eccentricity drawn in by the drag, the angles within a turn.
struct MeanAtTime {
  Elements elements;
  double axis = 0;        // the semi-major axis, Earth radii
  double meanMotion = 0;  // from it, radians per minute
};

Error MeanAt(const Orbit& orbit, double t, MeanAtTime& mean) {
  SecularState s = SecularAt(orbit, t);
  if (orbit.deepSpace) AddDeepSecular(orbit, t, s);
  if (s.meanMotion <= 0.0) return Error::kMeanMotion;
  mean.axis = std::pow(Xke() / s.meanMotion, kTwoThirds) * s.axisFactor;
  mean.meanMotion = Xke() / std::pow(mean.axis, 1.5);
  double e = s.elements.eccentricity - s.eccentricityDrag;
  if (e >= 1.0 || e < kNegativeEccentricityTolerance) return Error::kMeanEccentricity;
  if (e < kSmallestEccentricity) e = kSmallestEccentricity;
  const double meanAnomaly = s.elements.meanAnomaly + orbit.meanMotion * s.longitudeDrag;
  const double longitude =
      std::fmod(meanAnomaly + s.elements.argumentOfPerigee + s.elements.node, kTwoPi);
  Elements& el = mean.elements;
  el.eccentricity = e;
  el.inclination = s.elements.inclination;
  el.node = std::fmod(s.elements.node, kTwoPi);
  el.argumentOfPerigee = std::fmod(s.elements.argumentOfPerigee, kTwoPi);
  el.meanAnomaly = std::fmod(longitude - el.argumentOfPerigee - el.node, kTwoPi);
  return Error::kNone;
}

// The Sun's and the Moon's periodic terms, with the inclination kept positive.
Error AddLunarSolar(const Orbit& orbit, double t, Elements& el) {
  ApplyLunarSolarPeriodics(orbit.periodics, t, el);
  if (el.inclination < 0.0) {
    el.inclination = -el.inclination;
    el.node += kPi;
    el.argumentOfPerigee -= kPi;
  }
  if (el.eccentricity < 0.0 || el.eccentricity > 1.0) return Error::kPerturbedEccentricity;
  return Error::kNone;
}

// The eccentric anomaly plus the argument of perigee, from Kepler's equation in the components
// of the eccentricity vector (a_xN, a_yN): its sine and cosine.
struct KeplerSolution {
  double sinE = 0, cosE = 0;
};

KeplerSolution SolveKepler(double u, double axnl, double aynl) {
  KeplerSolution k;
  double e = u;
  double step = 9999.9;
  for (int count = 1; std::fabs(step) >= kKeplerTolerance && count <= kKeplerSteps; ++count) {
    k.sinE = std::sin(e);
    k.cosE = std::cos(e);
    step = 1.0 - k.cosE * axnl - k.sinE * aynl;
    step = (u - aynl * k.cosE + axnl * k.sinE - e) / step;
    if (std::fabs(step) >= kKeplerLargestStep) {
      step = step > 0.0 ? kKeplerLargestStep : -kKeplerLargestStep;
    }
    e += step;
  }
  return k;
}

// The osculating orbit: the radius and the argument of latitude with their rates, the node and
// the inclination, with the short-period terms.
struct Osculating {
  double radius = 0;  // Earth radii
  double radiusRate = 0;
  double latitude = 0;      // argument of latitude
  double latitudeRate = 0;  // times the radius
  double node = 0;
  double inclination = 0;
};

// What the osculating orbit is wanted for: the whole of it, or its radius alone, which decides
// whether the satellite stands above the surface.
enum class Wanted : std::uint8_t { kWhole, kRadius };

Error OsculatingOf(const Elements& el, double axis, double meanMotion, const InclinationFactors& f,
                   Wanted wanted, Osculating& osc) {
  const double axnl = el.eccentricity * std::cos(el.argumentOfPerigee);
  double temp = 1.0 / (axis * (1.0 - el.eccentricity * el.eccentricity));
  const double aynl = el.eccentricity * std::sin(el.argumentOfPerigee) + temp * f.aycof;
  const double xl = el.meanAnomaly + el.argumentOfPerigee + el.node + temp * f.xlcof * axnl;
  const KeplerSolution k = SolveKepler(std::fmod(xl - el.node, kTwoPi), axnl, aynl);

  const double ecosE = axnl * k.cosE + aynl * k.sinE;
  const double esinE = axnl * k.sinE - aynl * k.cosE;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = axis * (1.0 - el2);
  if (pl < 0.0) return Error::kSemiLatusRectum;

  const double rl = axis * (1.0 - ecosE);
  const double betal = std::sqrt(1.0 - el2);
  const double esinEFactor = esinE / (1.0 + betal);
  const double sinu = axis / rl * (k.sinE - aynl - axnl * esinEFactor);
  const double cos2u = 1.0 - 2.0 * sinu * sinu;
  temp = 1.0 / pl;
  const double temp1 = 0.5 * kJ2 * temp;
  const double temp2 = temp1 * temp;
  osc.radius = rl * (1.0 - 1.5 * temp2 * betal * f.x3cos2m1) + 0.5 * temp1 * f.x1mcos2 * cos2u;
  if (wanted == Wanted::kRadius) return Error::kNone;

  const double rdotl = std::sqrt(axis) * esinE / rl;
  const double rvdotl = std::sqrt(pl) / rl;
  const double cosu = axis / rl * (k.cosE - axnl + aynl * esinEFactor);
  const double su = std::atan2(sinu, cosu);
  const double sin2u = (cosu + cosu) * sinu;
  osc.latitude = su - 0.25 * temp2 * f.x7cos2m1 * sin2u;
  osc.node = el.node + 1.5 * temp2 * f.cosI * sin2u;
  osc.inclination = el.inclination + 1.5 * temp2 * f.cosI * f.sinI * cos2u;
  osc.radiusRate = rdotl - meanMotion * temp1 * f.x1mcos2 * sin2u / Xke();
  osc.latitudeRate = rvdotl + meanMotion * temp1 * (f.x1mcos2 * cos2u + 1.5 * f.x3cos2m1) / Xke();
  return Error::kNone;
}

// Position and velocity from the osculating orbit: u points to the satellite, v along its
// motion.
void StateOf(const Osculating& osc, State& state) {
  const double sinsu = std::sin(osc.latitude);
  const double cossu = std::cos(osc.latitude);
  const double snod = std::sin(osc.node);
  const double cnod = std::cos(osc.node);
  const double sini = std::sin(osc.inclination);
  const double cosi = std::cos(osc.inclination);
  const double xmx = -snod * cosi;
  const double xmy = cnod * cosi;
  const std::array<double, 3> u{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu,
                                sini * sinsu};
  const std::array<double, 3> v{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu,
                                sini * cossu};
  const double kmPerSecond = kEarthRadiusKm * Xke() / 60.0;
  for (std::size_t axis = 0; axis < u.size(); ++axis) {
    state.position[axis] = osc.radius * u[axis] * kEarthRadiusKm;
    state.velocity[axis] = (osc.radiusRate * u[axis] + osc.latitudeRate * v[axis]) * kmPerSecond;
  }
}

// The osculating orbit at `minutes`, or the condition that leaves the theory without one.
Error OsculatingAt(const Orbit& orbit, double minutes, Wanted wanted, Osculating& osc) {
  MeanAtTime mean;
  if (const Error error = MeanAt(orbit, minutes, mean); error != Error::kNone) return error;
  InclinationFactors factors = orbit.nearEarth.factors;
  if (orbit.deepSpace) {
    if (const Error error = AddLunarSolar(orbit, minutes, mean.elements); error != Error::kNone) {
      return error;
    }
    factors = FactorsOf(mean.elements.inclination);
  }
  return OsculatingOf(mean.elements, mean.axis, mean.meanMotion, factors, wanted, osc);
}

// A satellite below the Earth's surface has decayed.
Error DecayedBelow(const Osculating& osc) {
  return osc.radius < 1.0 ? Error::kDecayed : Error::kNone;
}

}  // namespace

Error Propagate(const Orbit& orbit, double minutes, State& state) {
  Osculating osc;
  if (const Error error = OsculatingAt(orbit, minutes, Wanted::kWhole, osc);
      error != Error::kNone) {
    return error;
  }
  StateOf(osc, state);
  return DecayedBelow(osc);
}

Error StartError(const MeanElements& elements) {
  // The radius decides; the state's vectors are not needed.
  Osculating osc;
  const Error error = OsculatingAt(StartOrbitAtEpoch(elements), 0.0, Wanted::kRadius, osc);
  return error != Error::kNone ? error : DecayedBelow(osc);
}

}  // namespace sgp4
