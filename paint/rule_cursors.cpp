/*
 * Finds the rule of a column by walking sorted tables instead of searching them. RuleCursors picks
 * the tables of its line and asks its cursors in turn; their positions carry over between calls,
 * so one object serves one pass from left to right.
 */
#include "paint/rule_cursors.h"

#include "tle/element_line.h"

namespace paint {

bool ColumnCursor::Take(int index) {
  // With a table of 1 and 8, indices 0 to 9 match at 1 and 8 only. If index 1 were skipped, the
  // cursor would stay there and 8 would never match.
  if (m_next == m_table.size() || m_table[m_next] != index) return false;
  ++m_next;
  return true;
}

// Line 2 has no exponent sign to check, so its minus cursor walks an empty table.
RuleCursors::RuleCursors(int lineNumber)
    : m_blank(lineNumber == 1 ? std::span<const int>(tle::kLine1SpaceColumns)
                              : std::span<const int>(tle::kLine2SpaceColumns)),
      m_point(lineNumber == 1 ? std::span<const int>(tle::kLine1DotColumns)
                              : std::span<const int>(tle::kLine2DotColumns)),
      m_minus(lineNumber == 1 ? std::span<const int>(tle::kLine1MinusColumns)
                              : std::span<const int>()) {}

tle::ColumnRule RuleCursors::Next(int index) {
  if (m_blank.Take(index)) return tle::ColumnRule::kBlank;
  if (m_point.Take(index)) return tle::ColumnRule::kPoint;
  if (m_minus.Take(index)) return tle::ColumnRule::kMinus;
  if (index == tle::kChecksumIndex) return tle::ColumnRule::kChecksum;
  return tle::ColumnRule::kNone;
}

}  // namespace paint
