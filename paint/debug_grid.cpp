#include "paint/debug_grid.h"

#include "paint/cell_marks.h"
#include "paint/grid_frame.h"
#include "tle/column_tables.h"

namespace paint {
namespace {

LineMarks MarksOf(int lineNumber, const tle::LineBuffer& bytes) {
  // The digit depends on the whole line, so it is computed once, before the walk over the columns.
  const int expectedDigit = ExpectedDigit(bytes);
  LineMarks marks{};
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    marks[index] =
        MarkCell(lineNumber, tle::ColumnRuleAt(lineNumber, index), bytes[index], expectedDigit);
  }
  return marks;
}

}  // namespace

void DrawDebugGrid(platform::CDC& dc, platform::ClientRect rect, const tle::LineBuffer& line1,
                   const tle::LineBuffer& line2) {
  GridFrame frame(dc, rect);
  // This must come first: it leaves in force the bold font that both DrawLine calls rely on.
  frame.DrawRulerAndSelectBold();
  frame.DrawLine(1, line1, MarksOf(1, line1));
  frame.DrawLine(2, line2, MarksOf(2, line2));
}

}  // namespace paint
