#pragma once
// The status badge: the verdict of the last validation as the word VALID or INVALID, shown once
// the edit text holds more than two characters.

#include <cstddef>  // std::ptrdiff_t

#include "paint/panel_state.h"
#include "platform/cstring.h"
#include "platform/device_context.h"
#include "platform/panel_painter.h"

namespace paint {

// The badge's word for an edit text of `tleLength` characters (line breaks included) and the
// verdict; empty when no badge is drawn.
platform::CString StatusBadgeText(std::ptrdiff_t tleLength, bool valid);

// Paints the badge at (1, 1) in pixels at 96 dpi, or nothing, leaving the panel's own text in
// view. At 96 dpi the badge does not depend on the panel's size; at any other, its word keeps
// within the panel's width.
void DrawStatusBadge(platform::CDC& dc, platform::ClientRect rect, std::ptrdiff_t tleLength,
                     bool valid);

// The status panel's painter, reading the text's length and the verdict from its owner at each
// paint. Screen readers get the badge's word; the badge has no tooltip.
class CStatusBadgePainter final : public platform::CPanelPainter {
 public:
  explicit CStatusBadgePainter(const CPanelOwner& owner) : m_owner(owner) {}

  void Paint(platform::CDC& dc, const platform::ClientRect& client) const override;
  [[nodiscard]] platform::CString PaintedText() const override;
  [[nodiscard]] platform::CString ToolTipAt(const platform::ClientRect& client, int x,
                                            int y) const override;

 private:
  const CPanelOwner& m_owner;
};

}  // namespace paint
