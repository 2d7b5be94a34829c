/*
 * Finds a column's rule by searching the line's tables in turn; a column in none of them gets
 * kNone.
 */
#include "tle/column_tables.h"

#include "tle/element_line.h"

namespace tle {
namespace {

template <std::size_t N>
bool Holds(const std::array<int, N>& table, int index) {
  // Binary search needs ascending entries, which the header's static_asserts enforce.
  return std::binary_search(table.begin(), table.end(), index);
}

}  // namespace

ColumnRule ColumnRuleAt(int lineNumber, int index) {
  if (index == kChecksumIndex) return ColumnRule::kChecksum;
  if (lineNumber == 1) {
    if (Holds(kLine1SpaceColumns, index)) return ColumnRule::kBlank;
    if (Holds(kLine1DotColumns, index)) return ColumnRule::kPoint;
    if (Holds(kLine1MinusColumns, index)) return ColumnRule::kMinus;
    return ColumnRule::kNone;
  }
  if (Holds(kLine2SpaceColumns, index)) return ColumnRule::kBlank;
  if (Holds(kLine2DotColumns, index)) return ColumnRule::kPoint;
  return ColumnRule::kNone;
}

}  // namespace tle
