#include "sgp4/lunar_solar.h"

#include <cmath>  // std::sin, std::cos, std::sqrt, std::atan2, std::fmod, std::fabs

#include "sgp4/wgs72.h"

namespace sgp4 {
namespace {

// A perturbing body: its mean motion (radians per minute), the eccentricity of its apparent
// orbit and the strength of its pull on the satellite.
struct Body {
  double meanMotion;
  double eccentricity;
  double pull;
};
constexpr Body kSun{1.19459e-5, 0.01675, kSunPull};
constexpr Body kMoon{1.5835218e-4, 0.05490, kMoonPull};

// The Sun's apparent orbit: the obliquity of the ecliptic and its perigee, as sines and cosines.
constexpr double kSinSunInclination = 0.39785416;
constexpr double kCosSunInclination = 0.91744867;
constexpr double kCosSunPerigee = 0.1945905;
constexpr double kSinSunPerigee = -0.98088458;

// Where a body's orbit lies against the equator: the cosines and sines of its perigee,
// inclination and node.
struct BodyOrbit {
  double cosPerigee, sinPerigee;
  double cosInclination, sinInclination;
  double cosNode, sinNode;
};

// The satellite's orbit at the epoch, as every body's terms need it.
struct SatelliteOrbit {
  double eccentricitySquared;
  double betaSquared;  // 1 - e^2
  double beta;
  double eccentricity;
  double cosInclination, sinInclination;
  double cosPerigee, sinPerigee;
  double meanMotion;
};

// The geometry of one body against the satellite: the theory's s1 to s7 and z1 to z33.
struct Geometry {
  double s1, s2, s3, s4, s5, s6, s7;
  double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

Geometry GeometryOf(const BodyOrbit& body, const SatelliteOrbit& sat, double pull) {
  const double a1 =
      body.cosPerigee * body.cosNode + body.sinPerigee * body.cosInclination * body.sinNode;
  const double a3 =
      -body.sinPerigee * body.cosNode + body.cosPerigee * body.cosInclination * body.sinNode;
  const double a7 =
      -body.cosPerigee * body.sinNode + body.sinPerigee * body.cosInclination * body.cosNode;
  const double a8 = body.sinPerigee * body.sinInclination;
  const double a9 =
      body.sinPerigee * body.sinNode + body.cosPerigee * body.cosInclination * body.cosNode;
  const double a10 = body.cosPerigee * body.sinInclination;
  const double a2 = sat.cosInclination * a7 + sat.sinInclination * a8;
  const double a4 = sat.cosInclination * a9 + sat.sinInclination * a10;
  const double a5 = -sat.sinInclination * a7 + sat.cosInclination * a8;
  const double a6 = -sat.sinInclination * a9 + sat.cosInclination * a10;

  const double x1 = a1 * sat.cosPerigee + a2 * sat.sinPerigee;
  const double x2 = a3 * sat.cosPerigee + a4 * sat.sinPerigee;
  const double x3 = -a1 * sat.sinPerigee + a2 * sat.cosPerigee;
  const double x4 = -a3 * sat.sinPerigee + a4 * sat.cosPerigee;
  const double x5 = a5 * sat.sinPerigee;
  const double x6 = a6 * sat.sinPerigee;
  const double x7 = a5 * sat.cosPerigee;
  const double x8 = a6 * sat.cosPerigee;

  const double e2 = sat.eccentricitySquared;
  Geometry g{};
  g.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
  g.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
  g.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
  g.z1 = 3.0 * (a1 * a1 + a2 * a2) + g.z31 * e2;
  g.z2 = 6.0 * (a1 * a3 + a2 * a4) + g.z32 * e2;
  g.z3 = 3.0 * (a3 * a3 + a4 * a4) + g.z33 * e2;
  g.z11 = -6.0 * a1 * a5 + e2 * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
  g.z12 =
      -6.0 * (a1 * a6 + a3 * a5) + e2 * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
  g.z13 = -6.0 * a3 * a6 + e2 * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
  g.z21 = 6.0 * a2 * a5 + e2 * (24.0 * x1 * x5 - 6.0 * x3 * x7);
  g.z22 = 6.0 * (a4 * a5 + a2 * a6) + e2 * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
  g.z23 = 6.0 * a4 * a6 + e2 * (24.0 * x2 * x6 - 6.0 * x4 * x8);
  g.z1 = g.z1 + g.z1 + sat.betaSquared * g.z31;
  g.z2 = g.z2 + g.z2 + sat.betaSquared * g.z32;
  g.z3 = g.z3 + g.z3 + sat.betaSquared * g.z33;
  g.s3 = pull / sat.meanMotion;
  g.s2 = -0.5 * g.s3 / sat.beta;
  g.s4 = g.s3 * sat.beta;
  g.s1 = -15.0 * sat.eccentricity * g.s4;
  g.s5 = x1 * x3 + x2 * x4;
  g.s6 = x2 * x3 + x1 * x4;
  g.s7 = x2 * x4 - x1 * x3;
  return g;
}

BodyPeriodics PeriodicsOf(const Geometry& g, double eccentricitySquared, double bodyEccentricity) {
  BodyPeriodics p{};
  p.e2 = 2.0 * g.s1 * g.s6;
  p.e3 = 2.0 * g.s1 * g.s7;
  p.i2 = 2.0 * g.s2 * g.z12;
  p.i3 = 2.0 * g.s2 * (g.z13 - g.z11);
  p.l2 = -2.0 * g.s3 * g.z2;
  p.l3 = -2.0 * g.s3 * (g.z3 - g.z1);
  p.l4 = -2.0 * g.s3 * (-21.0 - 9.0 * eccentricitySquared) * bodyEccentricity;
  p.gh2 = 2.0 * g.s4 * g.z32;
  p.gh3 = 2.0 * g.s4 * (g.z33 - g.z31);
  p.gh4 = -18.0 * g.s4 * bodyEccentricity;
  p.h2 = -2.0 * g.s2 * g.z22;
  p.h3 = -2.0 * g.s2 * (g.z23 - g.z21);
  return p;
}

// One body's secular rates; the node's still to be divided by the sine of the inclination.
DeepSecularRates RatesOf(const Geometry& g, double eccentricitySquared, double bodyMotion) {
  DeepSecularRates r{};
  r.eccentricity = g.s1 * bodyMotion * g.s5;
  r.inclination = g.s2 * bodyMotion * (g.z11 + g.z13);
  r.meanAnomaly = -bodyMotion * g.s3 * (g.z1 + g.z3 - 14.0 - 6.0 * eccentricitySquared);
  r.argumentOfPerigee = g.s4 * bodyMotion * (g.z31 + g.z33 - 6.0);
  r.node = -bodyMotion * g.s2 * (g.z21 + g.z23);
  return r;
}

// The node's rate is left out within 3 degrees of an equatorial orbit, where it is ill
// defined.
bool NearlyEquatorial(double inclination) {
  constexpr double kThreeDegrees = 5.2359877e-2;
  return inclination < kThreeDegrees || inclination > kPi - kThreeDegrees;
}

DeepSecularRates Combine(const DeepSecularRates& sun, const DeepSecularRates& moon,
                         const MeanElements& elements, double sinI, double cosI) {
  double sunNode = NearlyEquatorial(elements.inclination) ? 0.0 : sun.node;
  const double moonNode = NearlyEquatorial(elements.inclination) ? 0.0 : moon.node;
  if (sinI != 0.0) sunNode /= sinI;
  DeepSecularRates rates{};
  rates.eccentricity = sun.eccentricity + moon.eccentricity;
  rates.inclination = sun.inclination + moon.inclination;
  rates.meanAnomaly = sun.meanAnomaly + moon.meanAnomaly;
  rates.argumentOfPerigee = sun.argumentOfPerigee - cosI * sunNode + moon.argumentOfPerigee;
  rates.node = sunNode;
  if (sinI != 0.0) {
    rates.argumentOfPerigee -= cosI / sinI * moonNode;
    rates.node += moonNode / sinI;
  }
  return rates;
}

// The Moon's orbit at the epoch: its node regresses over 18.6 years, which tilts it against
// the equator between 18 and 29 degrees.
BodyOrbit MoonOrbit(double day, double satelliteNode, double& moonMeanAnomaly) {
  const double moonNode = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
  const double sinMoonNode = std::sin(moonNode);
  const double cosMoonNode = std::cos(moonNode);
  const double cosI = 0.91375164 - 0.03568096 * cosMoonNode;
  const double sinI = std::sqrt(1.0 - cosI * cosI);
  const double sinH = 0.089683511 * sinMoonNode / sinI;
  const double cosH = std::sqrt(1.0 - sinH * sinH);
  const double gamma = 5.8351514 + 0.0019443680 * day;
  double perigee = 0.39785416 * sinMoonNode / sinI;
  const double y = cosH * cosMoonNode + 0.91744867 * sinH * sinMoonNode;
  perigee = std::atan2(perigee, y);
  perigee = gamma + perigee - moonNode;
  moonMeanAnomaly = std::fmod(4.7199672 + 0.22997150 * day - gamma, kTwoPi);
  const double cosNode = std::cos(satelliteNode);
  const double sinNode = std::sin(satelliteNode);
  return {std::cos(perigee),
          std::sin(perigee),
          cosI,
          sinI,
          cosH * cosNode + sinH * sinNode,
          sinNode * cosH - cosNode * sinH};
}

// One body's periodic terms in the elements at `minutes`.
Elements ShiftOf(const BodyPeriodics& p, const Body& body, double minutes) {
  const double anomaly = p.meanAnomalyAtEpoch + body.meanMotion * minutes;
  const double trueAnomaly = anomaly + 2.0 * body.eccentricity * std::sin(anomaly);
  const double sinF = std::sin(trueAnomaly);
  const double f2 = 0.5 * sinF * sinF - 0.25;
  const double f3 = -0.5 * sinF * std::cos(trueAnomaly);
  Elements shift{};
  shift.eccentricity = p.e2 * f2 + p.e3 * f3;
  shift.inclination = p.i2 * f2 + p.i3 * f3;
  shift.meanAnomaly = p.l2 * f2 + p.l3 * f3 + p.l4 * sinF;  // in the mean longitude
  shift.argumentOfPerigee = p.gh2 * f2 + p.gh3 * f3 + p.gh4 * sinF;
  shift.node = p.h2 * f2 + p.h3 * f3;
  return shift;
}

}  // namespace

void StartLunarSolar(const MeanElements& elements, double meanMotion,
                     LunarSolarPeriodics& periodics, DeepSecularRates& rates) {
  SatelliteOrbit sat{};
  sat.eccentricity = elements.eccentricity;
  sat.eccentricitySquared = sat.eccentricity * sat.eccentricity;
  sat.betaSquared = 1.0 - sat.eccentricitySquared;
  sat.beta = std::sqrt(sat.betaSquared);
  sat.sinInclination = std::sin(elements.inclination);
  sat.cosInclination = std::cos(elements.inclination);
  sat.sinPerigee = std::sin(elements.argumentOfPerigee);
  sat.cosPerigee = std::cos(elements.argumentOfPerigee);
  sat.meanMotion = meanMotion;

  const double day = elements.epochDays + 18261.5;  // days since 1900 January 0.5
  const BodyOrbit sun{kCosSunPerigee,     kSinSunPerigee,          kCosSunInclination,
                      kSinSunInclination, std::cos(elements.node), std::sin(elements.node)};
  double moonAnomaly = 0;
  const BodyOrbit moon = MoonOrbit(day, elements.node, moonAnomaly);

  const Geometry sunGeometry = GeometryOf(sun, sat, kSun.pull);
  const Geometry moonGeometry = GeometryOf(moon, sat, kMoon.pull);
  periodics.sun = PeriodicsOf(sunGeometry, sat.eccentricitySquared, kSun.eccentricity);
  periodics.sun.meanAnomalyAtEpoch = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);
  periodics.moon = PeriodicsOf(moonGeometry, sat.eccentricitySquared, kMoon.eccentricity);
  periodics.moon.meanAnomalyAtEpoch = moonAnomaly;

  rates = Combine(RatesOf(sunGeometry, sat.eccentricitySquared, kSun.meanMotion),
                  RatesOf(moonGeometry, sat.eccentricitySquared, kMoon.meanMotion), elements,
                  sat.sinInclination, sat.cosInclination);
}

void ApplyLunarSolarPeriodics(const LunarSolarPeriodics& periodics, double minutes,
                              Elements& elements) {
  const Elements sun = ShiftOf(periodics.sun, kSun, minutes);
  const Elements moon = ShiftOf(periodics.moon, kMoon, minutes);
  const double pe = sun.eccentricity + moon.eccentricity;
  const double pinc = sun.inclination + moon.inclination;
  const double pl = sun.meanAnomaly + moon.meanAnomaly;
  double pgh = sun.argumentOfPerigee + moon.argumentOfPerigee;
  double ph = sun.node + moon.node;

  elements.inclination += pinc;
  elements.eccentricity += pe;
  const double sinI = std::sin(elements.inclination);
  const double cosI = std::cos(elements.inclination);
  if (elements.inclination >= 0.2) {
    ph /= sinI;
    pgh -= cosI * ph;
    elements.argumentOfPerigee += pgh;
    elements.node += ph;
    elements.meanAnomaly += pl;
    return;
  }
  // Lyddane's form: shift the pole's components, then take the node back from them, on the
  // same turn as before.
  const double sinNode = std::sin(elements.node);
  const double cosNode = std::cos(elements.node);
  const double alpha = sinI * sinNode + (ph * cosNode + pinc * cosI * sinNode);
  const double beta = sinI * cosNode + (-ph * sinNode + pinc * cosI * cosNode);
  const double node = std::fmod(elements.node, kTwoPi);
  const double longitude = elements.meanAnomaly + elements.argumentOfPerigee + cosI * node +
                           (pl + pgh - pinc * node * sinI);
  double newNode = std::atan2(alpha, beta);
  if (std::fabs(node - newNode) > kPi) newNode += newNode < node ? kTwoPi : -kTwoPi;
  elements.node = newNode;
  elements.meanAnomaly += pl;
  elements.argumentOfPerigee = longitude - elements.meanAnomaly - cosI * newNode;
}

}  // namespace sgp4
