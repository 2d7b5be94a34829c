#pragma once
// The debug grid walks each line's column tables with one cursor per table, as it draws the
// columns from left to right.

#include <cstddef>  // std::size_t
#include <span>     // std::span

#include "tle/column_tables.h"

namespace paint {

// A cursor on an ascending table of column indices. It never moves past the table's end.
class ColumnCursor {
 public:
  explicit ColumnCursor(std::span<const int> table) : m_table(table) {}

  // True when `index` is the entry under the cursor, which then moves on to the next entry.
  bool Take(int index);

 private:
  std::span<const int> m_table;
  std::size_t m_next = 0;
};

// The cursors of one element line's tables, tried in the order blank, point, exponent sign.
class RuleCursors {
 public:
  explicit RuleCursors(int lineNumber);

  // The rule for column `index`. Called once for every index, in ascending order: a table rule
  // moves its cursor on, and the checksum rule takes the last column when no table holds it.
  tle::ColumnRule Next(int index);

 private:
  ColumnCursor m_blank;
  ColumnCursor m_point;
  ColumnCursor m_minus;
};

}  // namespace paint
