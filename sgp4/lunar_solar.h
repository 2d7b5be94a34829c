#pragma once
// The Sun's and the Moon's pull on an orbit of 225 minutes or more: their periodic terms in the
// elements and their secular rates, both from the same geometry of each body's orbit against
// the satellite's at the epoch.

#include "sgp4/elements.h"

namespace sgp4 {

// The strength of the Sun's and the Moon's pull on the satellite.
inline constexpr double kSunPull = 2.9864797e-6;
inline constexpr double kMoonPull = 4.7968065e-7;

// The mean elements that the perturbations act on, angles in radians.
struct Elements {
  double eccentricity = 0;
  double inclination = 0;
  double node = 0;
  double argumentOfPerigee = 0;
  double meanAnomaly = 0;
};

// The coefficients of one body's periodic terms in the eccentricity, the inclination, the mean
// longitude, the perigee and the node, and where the body stands on its own orbit at the epoch.
struct BodyPeriodics {
  double e2 = 0, e3 = 0;
  double i2 = 0, i3 = 0;
  double l2 = 0, l3 = 0, l4 = 0;
  double gh2 = 0, gh3 = 0, gh4 = 0;
  double h2 = 0, h3 = 0;
  double meanAnomalyAtEpoch = 0;  // the body's, radians
};

struct LunarSolarPeriodics {
  BodyPeriodics sun;
  BodyPeriodics moon;
};

// The secular rates that the Sun and the Moon add to each element, per minute.
using DeepSecularRates = Elements;

// Both, for the set's elements and its original mean motion (radians per minute).
void StartLunarSolar(const MeanElements& elements, double meanMotion,
                     LunarSolarPeriodics& periodics, DeepSecularRates& rates);

// Adds the periodic terms at `minutes` after the epoch to `elements`. At an inclination below
// 0.2 radians the node and the perigee are shifted through the components of the orbit's pole
// (Lyddane's form), which stay finite where the node is ill defined.
void ApplyLunarSolarPeriodics(const LunarSolarPeriodics& periodics, double minutes,
                              Elements& elements);

}  // namespace sgp4
