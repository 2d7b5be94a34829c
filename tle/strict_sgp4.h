#pragma once
// The strict rule on SGP4: a set whose every column is well formed may still describe an orbit
// that SGP4 cannot start from. Which sets those are is known only by running the theory's
// initialisation and its step at the epoch, as the programs that read element sets do; a quick
// bound on the eccentricity and the mean motion clears most sets without it.

#include "sgp4/elements.h"
#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// The condition that keeps SGP4 from starting from the set, or sgp4::Error::kNone; kNone also
// where a field that SGP4 reads is not a number.
sgp4::Error Sgp4StartError(const LineBuffer& line1, const LineBuffer& line2);

// Whether the quick bound clears the set, for a line 2 whose eccentricity and mean motion keep
// to the strict check's columns (seven digits; digits, leading blanks and the point).
bool Sgp4SurelyStarts(const LineBuffer& line2);

// The columns of line 2 whose element causes the condition: the eccentricity, or the mean
// motion, which gives the orbit's size.
FieldColumns Sgp4DecidingColumns(sgp4::Error error);

}  // namespace tle
