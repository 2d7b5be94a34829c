// Which handler each control's signal reaches.
#include <QShortcut>

#include "dialog/quorvel_dlg.h"
#include "platform/multi_line_edit.h"
#include "platform/up_down.h"
#include "res/resource.h"

void CQuorvelDlg::ConnectHandlers() {
  connect(m_editTle, &platform::CMultiLineEdit::Change, this, &CQuorvelDlg::OnEnChangeTle);
  auto* spin = qobject_cast<platform::CUpDown*>(GetDlgItem(IDC_NORAD_SPIN));
  connect(spin, &platform::CUpDown::Step, this, &CQuorvelDlg::OnVScroll);
  // Help opens the About box, the program's only help.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &CQuorvelDlg::OnAboutBox);
}
