#pragma once
// SGP4 and its deep-space part (SDP4): the orbit of one element set made ready to propagate.
//
//   MeanElements --StartOrbit--> Orbit --Propagate(minutes)--> State, or an Error
//
// StartOrbit recovers the original mean motion and semi-major axis from the set's mean motion,
// and computes the secular and drag coefficients of the near-Earth theory; for an orbit of 225
// minutes or more it adds the Sun's and the Moon's terms and, near a 12-hour or a 24-hour
// period, the Earth's resonance terms (lunar_solar.h, resonance.h). Propagate applies them at a
// time and solves Kepler's equation. Names of the coefficients are the theory's (C1, D2, ...).

#include "sgp4/elements.h"
#include "sgp4/inclination_factors.h"
#include "sgp4/lunar_solar.h"
#include "sgp4/resonance.h"

namespace sgp4 {

// The coefficients of the near-Earth theory: secular rates of the angles, the drag terms and
// the long- and short-period factors of the inclination.
struct NearEarthTerms {
  double meanAnomalyRate = 0;  // of the mean anomaly, the argument of perigee and the node
  double perigeeRate = 0;
  double nodeRate = 0;
  double c1 = 0, c4 = 0, c5 = 0;  // drag
  double d2 = 0, d3 = 0, d4 = 0;
  double t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0;
  double nodeDrag = 0;     // the node's drag term, times t squared
  double perigeeDrag = 0;  // omgcof
  double anomalyDrag = 0;  // xmcof
  double eta = 0;
  double delmo = 0;  // (1 + eta cos M0) cubed
  double sinM0 = 0;
  InclinationFactors factors;  // at the epoch
  // The simplified drag of an orbit whose perigee is below 220 km, and of every deep-space one.
  bool simplifiedDrag = false;
};

// An orbit of this period or longer feels the Sun, the Moon and the resonances.
inline constexpr double kDeepSpacePeriodMinutes = 225.0;

struct Orbit {
  MeanElements elements;
  double meanMotion = 0;  // the original mean motion, radians per minute
  NearEarthTerms nearEarth;
  bool deepSpace = false;          // a period of 225 minutes or more
  double siderealTimeAtEpoch = 0;  // Greenwich, radians; for the deep-space terms alone
  LunarSolarPeriodics periodics;
  DeepSecularRates deepRates;
  ResonanceTerms resonance;
};

// The orbit of `elements`, ready for Propagate (propagate.h), which checks the theory's
// conditions.
Orbit StartOrbit(const MeanElements& elements);

// The same orbit for its epoch alone, for a fifth of the work: the near-Earth theory's secular
// rates and drag terms, which the time multiplies, are left at zero, and Propagate at 0 minutes
// gives exactly what it gives for the whole orbit. Where one of those terms would not be
// finite (and the whole orbit's state at the epoch not a number), the whole orbit.
Orbit StartOrbitAtEpoch(const MeanElements& elements);

// The J2 term delta that the theory takes out of the set's (Kozai's) mean motion n, so that the
// original mean motion is n / (1 + delta): from a1, the semi-major axis of n in Earth radii,
// the eccentricity and the cosine of the inclination.
double KozaiDelta(double a1, double eccentricity, double cosI);

}  // namespace sgp4
