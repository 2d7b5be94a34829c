#include "paint/debug_grid.h"

#include <array>  // std::array

#include "paint/cell_marks.h"
#include "paint/grid_frame.h"
#include "paint/grid_tooltip.h"
#include "tle/column_tables.h"

namespace paint {
namespace {

using platform::kColours;

// What the grid knows of one line while it paints.
struct CheckedLine {
  int lineNumber{};
  const tle::LineBuffer& bytes;
  int expectedDigit{};
};

// Draws one cell in its mark's colours, if it has one, and leaves black on white behind.
void DrawCheckedCell(platform::CDC& dc, const GridGeometry& geometry, const CheckedLine& line,
                     int index) {
  const unsigned char byte = line.bytes[index];
  const tle::ColumnRule rule = tle::ColumnRuleAt(line.lineNumber, index);
  if (const auto mark = MarkCell(line.lineNumber, rule, byte, line.expectedDigit)) {
    if (mark->text) dc.SetTextColor(*mark->text);
    dc.SetBkColor(mark->background);
  }
  dc.TextOut(geometry.ColumnX(index), geometry.LineTop(line.lineNumber), CellText(byte));
  dc.SetTextColor(kColours.black);
  dc.SetBkColor(kColours.white);
}

}  // namespace

void DrawDebugGrid(platform::CDC& dc, platform::ClientRect rect, const tle::LineBuffer& line1,
                   const tle::LineBuffer& line2) {
  GridFrame frame(dc, rect);
  const std::array<CheckedLine, 2> lines{
      {{1, line1, ExpectedDigit(line1)}, {2, line2, ExpectedDigit(line2)}}};
  frame.DrawRulerAndSelectBold();
  dc.SetTextColor(kColours.black);
  dc.SetBkColor(kColours.white);
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    for (const CheckedLine& line : lines) DrawCheckedCell(dc, frame.Geometry(), line, index);
  }
}

void CDebugGridPainter::Paint(platform::CDC& dc, const platform::ClientRect& client) const {
  const PanelState state = m_owner.GetPanelState();
  DrawDebugGrid(dc, client, state.line1, state.line2);
}

platform::CString CDebugGridPainter::PaintedText() const {
  const PanelState state = m_owner.GetPanelState();
  return GridLinesText(state.line1, state.line2);
}

platform::CString CDebugGridPainter::ToolTipAt(const platform::ClientRect& client, int x,
                                               int y) const {
  const PanelState state = m_owner.GetPanelState();
  return GridToolTipAt(client, x, y, {state.line1, state.line2, true});
}

}  // namespace paint
