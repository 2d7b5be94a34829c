#pragma once
// The window that painted panels stand in. A backend's panel control shows its text from the
// template as a static control does, then draws over it what the panel's state shows
// (paint/panel.h), on every paint; its tooltips and its words for screen readers come from the
// same state. The control asks the site for that state anew at every paint and every question
// and keeps nothing of it, so that nothing a control keeps points into a dialog being torn
// down: the window's own part answers none once the part that holds the state is gone.

#include <optional>  // std::optional

#include "paint/panel_state.h"

namespace platform {

class CPanelSite {
 public:
  // What the panel of control `controlId` shows now; none for a panel that shows its text only.
  [[nodiscard]] virtual std::optional<paint::PanelState> GetPanelState(int controlId) const = 0;

 protected:
  CPanelSite() = default;
  ~CPanelSite() = default;
  CPanelSite(const CPanelSite&) = default;
  CPanelSite(CPanelSite&&) = default;
  CPanelSite& operator=(const CPanelSite&) = default;
  CPanelSite& operator=(CPanelSite&&) = default;
};

}  // namespace platform
