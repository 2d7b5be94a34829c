#include "paint/template_grid.h"

#include "paint/grid_frame.h"
#include "tle/template_set.h"

namespace paint {

void DrawTemplateGrid(platform::CDC& dc, platform::ClientRect rect) {
  GridFrame frame(dc, rect);
  const GridGeometry& geometry = frame.Geometry();
  dc.SetTextColor(platform::kColours.black);
  dc.SetBkColor(platform::kColours.white);
  for (int index = 0; index < tle::kTleLineLength; ++index) {
    frame.DrawRulerAndSelectBold(index);
    const int x = geometry.ColumnX(index);
    dc.TextOut(x, geometry.line1Top, CellText(tle::kTemplateLine1[index]));
    dc.TextOut(x, geometry.line2Top, CellText(tle::kTemplateLine2[index]));
  }
}

}  // namespace paint
