// Which handler each control's signal reaches.
#include <QPushButton>
#include <QShortcut>

#include "dialog/quorvel_dlg.h"
#include "platform/multi_line_edit.h"
#include "platform/up_down.h"
#include "res/resource.h"

void CQuorvelDlg::ConnectHandlers() {
  connect(m_editTle, &platform::CMultiLineEdit::Change, this, &CQuorvelDlg::OnEnChangeTle);
  const auto onClicked = [this](int id, void (CQuorvelDlg::*handler)()) {
    connect(qobject_cast<QPushButton*>(GetDlgItem(id)), &QPushButton::clicked, this, handler);
  };
  onClicked(IDC_CLIPBOARD, &CQuorvelDlg::OnBnClickedClipboard);
  auto* spin = qobject_cast<platform::CUpDown*>(GetDlgItem(IDC_NORAD_SPIN));
  connect(spin, &platform::CUpDown::Step, this, &CQuorvelDlg::OnVScroll);
  onClicked(IDC_CHANGE_NORAD, &CQuorvelDlg::OnBnClickedChangeNoradId);
  onClicked(IDC_CORRECT_SUM, &CQuorvelDlg::OnBnClickedCorrectCheckSum);
  onClicked(IDC_SAVE_TLE, &CQuorvelDlg::OnBnClickedSaveTle);
  // Help opens the About box, the program's only help.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &CQuorvelDlg::OnAboutBox);
}
