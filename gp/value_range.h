#pragma once
// Whether a number, as the decimal text it was written in, lies in a keyword's range.

#include <string_view>  // std::string_view

#include "gp/keywords.h"

namespace gp {

// `text` is a number of the form IsDecimalText accepts. The answer is the one its nearest double
// gives; a text of few digits and no exponent (every value of the sources' records) has that
// double made by one division, without the general reading of from_chars.
bool DecimalInRange(std::string_view text, const Range& range);

}  // namespace gp
