#pragma once
// The Earth's tesseral harmonics on an orbit whose period is close to one day (synchronous) or
// to half a day with an eccentricity of 0.5 or more (the 12-hour orbits of Molniya's kind):
// their pull piles up turn after turn, and the mean motion and mean longitude are integrated
// over the time since the epoch, in steps of 720 minutes.

#include <cstdint>  // std::uint8_t

#include "sgp4/lunar_solar.h"

namespace sgp4 {

enum class Resonance : std::uint8_t { kNone, kSynchronous, kHalfDay };

struct ResonanceTerms {
  Resonance kind = Resonance::kNone;
  // The half-day orbit's terms, D_lmpq of the theory.
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0;
  double d4422 = 0, d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
  // The synchronous orbit's.
  double del1 = 0, del2 = 0, del3 = 0;
  double longitudeAtEpoch = 0;  // the resonant mean longitude, lambda_0
  double longitudeRate = 0;     // its rate less the mean motion
  double meanMotion = 0;        // the original mean motion, where the integration starts
  double perigeeAtEpoch = 0;
  double perigeeRate = 0;  // the near-Earth secular rate only
  double siderealTimeAtEpoch = 0;
};

// What the resonance needs beyond the elements: the original mean motion, the near-Earth
// secular rates and the Sun's and Moon's.
struct ResonanceStart {
  double meanMotion;
  double meanAnomalyRate;
  double perigeeRate;
  double nodeRate;
  double siderealTimeAtEpoch;
};

// The terms of the resonance that the orbit is in, or Resonance::kNone.
ResonanceTerms StartResonance(const MeanElements& elements, const ResonanceStart& start,
                              const DeepSecularRates& rates);

// The mean motion and the mean anomaly at `minutes` after the epoch, for the node and the
// perigee that the secular rates give then.
void IntegrateResonance(const ResonanceTerms& terms, double minutes, double node,
                        double argumentOfPerigee, double& meanMotion, double& meanAnomaly);

}  // namespace sgp4
