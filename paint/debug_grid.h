#pragma once
// The debug grid: both element lines as they stand in their buffers, column by column under a
// ruler, with every misplaced blank, decimal point, exponent sign and checksum digit marked.

#include "paint/panel_state.h"
#include "platform/cstring.h"
#include "platform/device_context.h"
#include "platform/panel_painter.h"
#include "tle/element_line.h"

namespace paint {

// Paints the grid over the whole client rectangle. It reads indices 0 to 68 of both lines and
// changes nothing.
void DrawDebugGrid(platform::CDC& dc, platform::ClientRect rect, const tle::LineBuffer& line1,
                   const tle::LineBuffer& line2);

// The debug panel's painter, reading both lines from its owner at each paint. Screen readers get
// the two lines; each cell's tooltip says where it stands, which field holds it, and what is
// wrong there.
class CDebugGridPainter final : public platform::CPanelPainter {
 public:
  explicit CDebugGridPainter(const CPanelOwner& owner) : m_owner(owner) {}

  void Paint(platform::CDC& dc, const platform::ClientRect& client) const override;
  [[nodiscard]] platform::CString PaintedText() const override;
  [[nodiscard]] platform::CString ToolTipAt(const platform::ClientRect& client, int x,
                                            int y) const override;
  [[nodiscard]] bool CoversPanel() const override { return true; }  // the grid's frame

 private:
  const CPanelOwner& m_owner;
};

}  // namespace paint
