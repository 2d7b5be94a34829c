// The three panels that the dialog paints: each shows its own text, then its painter draws over
// it from the dialog's state as it stands at that paint, on every repaint of the dialog.
#include "dialog/quorvel_dlg.h"
#include "res/resource.h"

const platform::CPanelPainter* CQuorvelDlg::PanelPainter(int controlId) const {
  switch (controlId) {
    case IDC_DEBUG_VIEW:
      return &m_debugGridPainter;
    case IDC_STATUS_VIEW:
      return &m_statusBadgePainter;
    case IDC_TEMPLATE_VIEW:
      return &m_templateGridPainter;
    default:
      return nullptr;
  }
}

paint::PanelState CQuorvelDlg::GetPanelState() const {
  return {.line1 = m_line1, .line2 = m_line2, .tleLength = m_strTle.GetLength(), .valid = m_bValid};
}
