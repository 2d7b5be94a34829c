// The three panels that the dialog paints: each shows its own text, then what the dialog's
// state shows as it stands at that paint is drawn over it, on every repaint of the dialog.
#include "dialog/quorvel_dlg.h"
#include "res/resource.h"

std::optional<paint::PanelState> CQuorvelDlg::GetPanelState(int controlId) const {
  switch (controlId) {
    case IDC_DEBUG_VIEW:
      return paint::DebugGridState{.line1 = m_line1, .line2 = m_line2};
    case IDC_STATUS_VIEW:
      return paint::StatusBadgeState{.tleLength = m_strTle.GetLength(), .valid = m_bValid};
    case IDC_TEMPLATE_VIEW:
      return paint::TemplateGridState{};
    default:
      return std::nullopt;
  }
}
