/*
 * Runs the steps of one exchange, which share the failed flag and the prepared edit id in the
 * exchange object. DDX_Text prepares the control, so it must come before the DDV_MaxChars that
 * checks the same text.
 */
#include "platform/data_exchange.h"

#include <string>  // std::to_string

#include "platform/message_box.h"

namespace platform {

void CDataExchange::Fail() {
  m_failed = true;
  if (m_preparedEdit != 0) m_dialog.GotoDlgCtrl(m_preparedEdit);
}

void DDX_Text(CDataExchange& dx, int id, CString& value) {
  if (dx.Failed()) return;
  dx.PrepareEditCtrl(id);
  CDialog& dialog = dx.Dialog();
  if (dx.m_bSaveAndValidate) {
    value = dialog.GetDlgItemText(id);
  } else if (dialog.GetDlgItemText(id) != value) {
    dialog.SetDlgItemText(id, value);
  }
}

void DDV_MaxChars(CDataExchange& dx, const CString& value, int maxChars) {
  if (dx.Failed()) return;
  if (!dx.m_bSaveAndValidate) {
    if (dx.m_preparedEdit != 0) dx.Dialog().LimitDlgItemText(dx.m_preparedEdit, maxChars);
    return;
  }
  // Exactly maxChars passes. The length is in UTF-16 units, so a surrogate pair counts as two.
  if (value.GetLength() <= maxChars) return;
  const std::string prompt = "Enter no more than " + std::to_string(maxChars) + " characters.";
  AfxMessageBox(&dx.Dialog(), CString::FromUtf8(prompt));
  dx.Fail();
}

}  // namespace platform
