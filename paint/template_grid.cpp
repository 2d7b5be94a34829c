#include "paint/template_grid.h"

#include "paint/grid_frame.h"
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

}  // namespace paint
