// The three panels that the dialog paints: each shows its own text, then its painter draws over
// it from the dialog's state as it stands at that paint, on every repaint of the dialog. Qt
// paints them in the order of the template: the debug grid, the status badge, the template grid.
#include "dialog/quorvel_dlg.h"
#include "paint/panel_view.h"
#include "res/resource.h"

namespace {

paint::PanelKind PanelKindOf(int id) {
  switch (id) {
    case IDC_DEBUG_VIEW:
      return paint::PanelKind::kDebugGrid;
    case IDC_STATUS_VIEW:
      return paint::PanelKind::kStatusBadge;
    default:
      return paint::PanelKind::kTemplateGrid;
  }
}

}  // namespace

QWidget* CQuorvelDlg::CreatePanel(const platform::DialogControl& control, QWidget& window) {
  return new paint::CPanelView(
      PanelKindOf(control.id),
      QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size())), &window);
}

paint::PanelState CQuorvelDlg::GetPanelState() const {
  return {.line1 = m_line1, .line2 = m_line2, .tleLength = m_strTle.GetLength(), .valid = m_bValid};
}
