#pragma once
// Whether a number, as the decimal text it was written in, lies in a keyword's range.

#include <optional>     // std::optional
#include <string_view>  // std::string_view

#include "gp/keywords.h"

namespace gp {

// Whether `text` is a number in the range: the answer its nearest double gives, or nothing when
// it is no number of the form IsDecimalText accepts. A text of few digits and no exponent (every
// value of the sources' records but those of the exponent forms) is read in one pass, its
// double made by one division, without the general reading of from_chars.
std::optional<bool> DecimalInRange(std::string_view text, const Range& range);

}  // namespace gp
