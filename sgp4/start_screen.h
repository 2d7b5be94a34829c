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

}  // namespace sgp4
