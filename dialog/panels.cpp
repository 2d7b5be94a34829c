// The three panels that the dialog paints: each shows its own text, then its painter draws over
// it from the dialog's members, on every repaint of the dialog. Qt paints them in the order of
// the template: the debug grid, the status badge, the template grid.
#include "dialog/quorvel_dlg.h"
#include "paint/panel_view.h"
#include "platform/utf8_text.h"
#include "res/resource.h"

QWidget* CQuorvelDlg::CreatePanel(const platform::DialogControl& control) {
  auto* panel = new paint::CPanelView(platform::FromUtf8(control.text), this);
  switch (control.id) {
    case IDC_DEBUG_VIEW:
      panel->ShowDebugGrid(m_line1, m_line2);
      break;
    case IDC_STATUS_VIEW:
      panel->ShowStatusBadge(m_strTle, m_bValid);
      break;
    case IDC_TEMPLATE_VIEW:
      panel->ShowTemplateGrid();
      break;
  }
  return panel;
}
