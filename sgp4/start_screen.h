#pragma once
// A quick, conservative answer to whether SGP4 starts from a set: true only where bounds on
// the theory's terms, whatever the set's angles, leave every condition of its initialisation
// and its step at the epoch far off. Most sets are such; for the rest, StartError
// (propagate.h) decides.

#include "sgp4/elements.h"

namespace sgp4 {

// From the eccentricity, the mean motion, the inclination and the mean anomaly of `elements`
// as the set gives them. True where the set surely starts; false
// says nothing.
bool SurelyStarts(const MeanElements& elements);

}  // namespace sgp4
