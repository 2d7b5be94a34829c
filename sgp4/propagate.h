#pragma once
// SGP4's step: the state of an orbit at a time after its epoch, or the condition under which
// the theory has none.

#include "sgp4/elements.h"
#include "sgp4/orbit.h"

namespace sgp4 {

// The state `minutes` after the epoch, or the condition that leaves the theory without one
// (then `state` holds what was reached, which means nothing).
Error Propagate(const Orbit& orbit, double minutes, State& state);

// Whether SGP4 can start from `elements`: its initialisation and its step at the epoch, as the
// programs that read element sets run them.
Error StartError(const MeanElements& elements);

}  // namespace sgp4
