#include "platform/data_exchange.h"

#include "platform/message_box.h"

namespace platform {
namespace {

constexpr const char* kMaxCharsPrompt = "Enter no more than %1 characters.";

}  // namespace

CEditControl& CDataExchange::PrepareEditCtrl(int id) {
  m_preparedEdit = dynamic_cast<CEditControl*>(m_dialog.GetDlgItem(id));
  Q_ASSERT(m_preparedEdit);
  return *m_preparedEdit;
}

void CDataExchange::Fail() {
  m_failed = true;
  if (m_preparedEdit) m_preparedEdit->SelectAllAndFocus();
}

void DDX_Text(CDataExchange& dx, int id, QString& value) {
  if (dx.Failed()) return;
  CEditControl& edit = dx.PrepareEditCtrl(id);
  if (dx.m_bSaveAndValidate) {
    value = edit.GetWindowText();
  } else if (edit.GetWindowTextLength() != value.size() || edit.GetWindowText() != value) {
    edit.SetWindowText(value);
  }
}

void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars) {
  if (dx.Failed()) return;
  if (!dx.m_bSaveAndValidate) {
    if (CEditControl* edit = dx.PreparedEditCtrl()) edit->SetLimitText(maxChars);
    return;
  }
  if (value.size() <= maxChars) return;
  AfxMessageBox(&dx.Dialog(), QString::fromLatin1(kMaxCharsPrompt).arg(maxChars));
  dx.Fail();
}

}  // namespace platform
