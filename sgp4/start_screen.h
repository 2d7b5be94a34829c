#pragma once
// A quick, conservative answer to whether SGP4 starts from a set: bounds on the theory's terms
// at the epoch, whatever the set's node and perigee, that leave its conditions either far met or
// far broken. Most sets are decided so; for the rest, StartError (propagate.h) decides.

#include <optional>  // std::optional

#include "sgp4/elements.h"

namespace sgp4 {

// Whether the eccentricity and the mean motion (radians per minute) alone show that SGP4 starts
// from the set, whatever its angles, as they do for most orbits: a perigee well above the
// surface, however the theory's terms move it.
bool StartsWhateverTheAngles(double eccentricity, double meanMotion);

// From the eccentricity, the mean motion, the inclination and the mean anomaly of `elements`
// as the set gives them: Error::kNone where SGP4 surely starts from the set, Error::kDecayed
// where it surely finds the satellite below the surface at the epoch, and nothing where only
// the theory itself can say.
std::optional<Error> QuickStartError(const MeanElements& elements);

// Every set whose eccentricity, mean motion (radians per minute) and inclination (radians, 0
// to pi) as it gives them lie within these closed ranges.
struct ElementCell {
  double eccentricityLow = 0, eccentricityHigh = 0;
  double meanMotionLow = 0, meanMotionHigh = 0;
  double inclinationLow = 0, inclinationHigh = 0;
};

// A mean anomaly from perigee beyond every one (past pi).
inline constexpr double kBeyondApogee = 4.0;

// Bounds on a set's mean anomaly from perigee, either way round (0 to pi, in radians): from
// `startsFrom` on SGP4 surely starts from the set, up to `decaysUpTo` it surely finds the
// satellite below the surface at the epoch. Above pi, and below 0, where no set is so.
struct AnomalyThresholds {
  double startsFrom = kBeyondApogee;
  double decaysUpTo = -1.0;
};

// The thresholds that hold for every set of `cell`, by the bounds of QuickStartError over the
// cell's ranges: a set of the cell past them is decided with no more than its mean anomaly.
AnomalyThresholds CellAnomalyThresholds(const ElementCell& cell);

}  // namespace sgp4
