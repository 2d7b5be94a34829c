#pragma once
// The fixed columns of the element-set format, as 0-based indices. The layout check and the
// debug grid read the same tables.

#include <algorithm>  // std::is_sorted
#include <array>      // std::array

namespace tle {

// Separator blanks of line 1: after the line number, the classification, the international
// designator, the epoch, both derivatives of mean motion, the drag term and the ephemeris type.
inline constexpr std::array<int, 8> kLine1SpaceColumns{1, 8, 17, 32, 43, 52, 61, 63};
// Separator blanks of line 2: after the line number, the catalog number, the inclination, the
// node, the eccentricity, the argument of perigee and the mean anomaly. The mean motion runs
// straight into the revolution number, so there is no blank to check between them.
inline constexpr std::array<int, 7> kLine2SpaceColumns{1, 7, 16, 25, 33, 42, 51};
// Decimal points of line 1: the epoch's and the first derivative's.
inline constexpr std::array<int, 2> kLine1DotColumns{23, 34};
// Decimal points of line 2: inclination, node, argument of perigee, mean anomaly, mean motion.
inline constexpr std::array<int, 5> kLine2DotColumns{11, 20, 37, 46, 54};
// Exponent signs of line 1: the second derivative's and the drag term's. Line 2 has none.
inline constexpr std::array<int, 2> kLine1MinusColumns{50, 59};

static_assert(std::is_sorted(kLine1SpaceColumns.begin(), kLine1SpaceColumns.end()));
static_assert(std::is_sorted(kLine2SpaceColumns.begin(), kLine2SpaceColumns.end()));
static_assert(std::is_sorted(kLine1DotColumns.begin(), kLine1DotColumns.end()));
static_assert(std::is_sorted(kLine2DotColumns.begin(), kLine2DotColumns.end()));
static_assert(std::is_sorted(kLine1MinusColumns.begin(), kLine1MinusColumns.end()));

// What a column of an element line must hold, by the tables above.
enum class ColumnRule { kNone, kBlank, kPoint, kMinus, kChecksum };

// The rule for index `index` (0 to 68) of element line `lineNumber` (1 or 2).
ColumnRule ColumnRuleAt(int lineNumber, int index);

}  // namespace tle
