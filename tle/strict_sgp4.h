#pragma once
// The strict rule on SGP4: a set whose every column is well formed may still describe an orbit
// that SGP4 cannot start from. Which sets those are is known only by running the theory's
// initialisation and its step at the epoch, as the programs that read element sets do; quick
// bounds on the radius at the epoch decide most sets without it.

#include "sgp4/elements.h"
#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// The condition that keeps SGP4 from starting from the set, or sgp4::Error::kNone, for a set
// whose every element keeps to the strict check's columns (digits, leading blanks and the
// points): from the quick bound where it decides, else from the theory. kNone also where a
// field that SGP4 reads is not a number.
sgp4::Error Sgp4StartError(const LineBuffer& line1, const LineBuffer& line2);

// The columns of line 2 whose element causes the condition: the eccentricity, or the mean
// motion, which gives the orbit's size.
FieldColumns Sgp4DecidingColumns(sgp4::Error error);

}  // namespace tle
