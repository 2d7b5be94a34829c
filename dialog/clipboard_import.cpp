// "Clipboard": the clipboard's text replaces the element set in the edit box and is checked
// at once.
#include <optional>  // std::optional

#include "dialog/quorvel_dlg.h"
#include "platform/clipboard_text.h"

void CQuorvelDlg::OnBnClickedClipboard() {
  // A single character is left alone, so that a clipboard without text does not take it.
  if (m_strTle.GetLength() >= 2) {
    m_strTle = platform::CString();
    UpdateData(false);
  }
  if (const std::optional<platform::CString> text = platform::ClipboardText()) {
    m_strTle = *text;  // whole: the box's limit binds the user's typing, not the program
    UpdateData(false);
  }
  // Program-set text raises no change, so the checks run here, and the epoch and the catalog
  // number follow a valid set only.
  const bool linesOk = ReadTleLines();
  m_bValid = UpdateCheckSums(linesOk);
  if (m_bValid) UpdateEpochAndId();
  Invalidate();
}
