#pragma once
// The template grid: the built-in AO-91 element set under the same ruler and in the same columns
// as the debug grid, all black on white, for comparison.

#include "platform/cstring.h"
#include "platform/device_context.h"
#include "platform/panel_painter.h"

namespace paint {

// Paints the grid over the whole client rectangle; the same picture on every paint.
void DrawTemplateGrid(platform::CDC& dc, platform::ClientRect rect);

// The template panel's painter. Screen readers get the template's two lines; each cell's
// tooltip says where it stands and which field holds it.
class CTemplateGridPainter final : public platform::CPanelPainter {
 public:
  void Paint(platform::CDC& dc, const platform::ClientRect& client) const override;
  [[nodiscard]] platform::CString PaintedText() const override;
  [[nodiscard]] platform::CString ToolTipAt(const platform::ClientRect& client, int x,
                                            int y) const override;
  [[nodiscard]] bool FollowsState() const override { return false; }  // the one template
  [[nodiscard]] bool CoversPanel() const override { return true; }    // the grid's frame
};

}  // namespace paint
