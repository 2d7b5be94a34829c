#pragma once
// The satellite catalog number of an element set (columns 3 to 7 of both lines).

#include <optional>  // std::optional

#include "tle/element_line.h"

namespace tle {

// The digit run from column 3 on. Column 8 holds the classification letter in line 1 and a
// blank in line 2, which end the run; a digit there adds a sixth digit.
int LineCatalogNumber(const LineBuffer& line);

// The number both lines agree on (0 when neither has a digit in column 3), or nothing.
std::optional<int> AgreedCatalogNumber(const LineBuffer& line1, const LineBuffer& line2);

}  // namespace tle
