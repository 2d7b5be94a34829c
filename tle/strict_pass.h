#pragma once
// The strict check's quick pass over the columns: one look at each column of both lines, with
// no branch per column, and the numbers judged as a whole.

#include "tle/element_line.h"

namespace tle {

// Every column and every number keeps to the rules but SGP4's, whatever orbit they describe.
bool PassesStrictColumns(const LineBuffer& line1, const LineBuffer& line2);

}  // namespace tle
