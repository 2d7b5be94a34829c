/*
 * Draws the built-in template's two lines in a grid and hands the same two constants to the
 * painted text and the tooltips, so picture, text and tips agree. Nothing is kept between calls.
 */
#include "paint/template_grid.h"

#include "paint/grid_frame.h"
#include "paint/grid_tooltip.h"
#include "tle/template_set.h"

namespace paint {

void DrawTemplateGrid(platform::CDC& dc, platform::ClientRect rect) {
  GridFrame frame(dc, rect);
  // The context keeps its colours until they are changed, so both are set before any row is drawn.
  dc.SetTextColor(platform::kColours.black);
  dc.SetBkColor(platform::kColours.white);
  frame.DrawRulerAndSelectBold();
  frame.DrawLine(1, tle::kTemplateLine1, {});
  frame.DrawLine(2, tle::kTemplateLine2, {});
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
