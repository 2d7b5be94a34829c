#pragma once
// The element-set format's modulo-10 checksum.

#include "tle/element_line.h"

namespace tle {

// For a line of exactly 69 bytes: writes the checksum of columns 1 to 68 to `digit` (digits
// count their value, "-" counts 1, everything else 0) and returns whether column 69 holds it.
// Any other length returns false and leaves `digit` as it was.
bool ComputeLineChecksum(const LineBuffer& line, int& digit);

}  // namespace tle
