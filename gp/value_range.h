#pragma once
// Whether a number, as the decimal text it was written in, lies in a keyword's range.

#include <string_view>  // std::string_view

#include "gp/keywords.h"

namespace gp {

// `text` is a number of the form IsDecimalText accepts. The answer is the one the value read
// as the nearest double gives; a text of few digits and no exponent (every value of the
// sources' records) is answered on its digits alone, without reading it as a double.
bool DecimalInRange(std::string_view text, const Range& range);

}  // namespace gp
