#pragma once
// The strict check's quick pass over the columns: one look at each column of both lines, with
// no branch per column, and the numbers judged as a whole.

#include "tle/element_line.h"

namespace tle {

// Every column and every number keeps to the rules but SGP4's, whatever orbit they describe.
bool PassesStrictColumns(const LineBuffer& line1, const LineBuffer& line2);

// Every column of element line `lineNumber` (1 or 2) keeps to its class, in the order the
// classes allow: the listing of a set that fails the pass finds nothing in such a line's
// columns, only in the numbers judged as a whole.
bool LineColumnsHold(int lineNumber, const LineBuffer& line);

}  // namespace tle
