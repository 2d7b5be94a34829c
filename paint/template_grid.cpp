#include "paint/template_grid.h"

#include "paint/grid_frame.h"
#include "paint/grid_tooltip.h"
#include "tle/template_set.h"

namespace paint {

void DrawTemplateGrid(platform::CDC& dc, platform::ClientRect rect) {
  GridFrame frame(dc, rect);
  const GridGeometry& geometry = frame.Geometry();
  dc.SetTextColor(platform::kColours.black);
  dc.SetBkColor(platform::kColours.white);
  frame.DrawRulerAndSelectBold();
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    const int x = geometry.ColumnX(index);
    dc.TextOut(x, geometry.line1Top, CellText(tle::kTemplateLine1[index]));
    dc.TextOut(x, geometry.line2Top, CellText(tle::kTemplateLine2[index]));
  }
}

void CTemplateGridPainter::Paint(platform::CDC& dc, const platform::ClientRect& client) const {
  DrawTemplateGrid(dc, client);
}

platform::CString CTemplateGridPainter::PaintedText() const {
  return GridLinesText(tle::kTemplateLine1, tle::kTemplateLine2);
}

platform::CString CTemplateGridPainter::ToolTipAt(const platform::ClientRect& client, int x,
                                                  int y) const {
  return GridToolTipAt(client, x, y, {tle::kTemplateLine1, tle::kTemplateLine2, false});
}

}  // namespace paint
