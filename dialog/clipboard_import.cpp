// "Clipboard": the clipboard's text replaces the element set in the edit box and is checked
// at once. GP data in any of its forms gives way to its first record's set.
#include <optional>  // std::optional
#include <string>    // std::string, std::to_string

#include "dialog/gp_import.h"
#include "dialog/quorvel_dlg.h"
#include "platform/clipboard_text.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "res/strings.h"

namespace {

platform::CString FirstOfRecords(long long records) {
  return platform::CString::FromUtf8(std::string(res::kFirstOfRecordsHead) +
                                     std::to_string(records) +
                                     std::string(res::kFirstOfRecordsTail));
}

}  // namespace

void CQuorvelDlg::OnBnClickedClipboard() { ImportText(platform::ClipboardText()); }

bool CQuorvelDlg::ConvertGpData(platform::CString& text, platform::CString& recordNote) {
  const CGpImport import = ImportGpText(text);
  if (!import.gpData) return true;
  if (!import.failure.empty()) {
    platform::AfxMessageBox(this, platform::CString::FromUtf8(res::kNoSetFromGpData) +
                                      platform::CString::FromUtf8(import.failure));
    return false;
  }
  text = import.set;
  if (import.records > 1) recordNote = FirstOfRecords(import.records);
  return true;
}

void CQuorvelDlg::ImportText(std::optional<platform::CString> text) {
  platform::CString recordNote;
  // GP data that gives no set leaves the box as it was, its reason told.
  if (text && !ConvertGpData(*text, recordNote)) return;
  ShowRecordNote(recordNote);
  // A single character is left alone, so that a clipboard without text does not take it.
  if (m_strTle.GetLength() >= 2) {
    m_strTle = platform::CString();
    UpdateData(false);
  }
  if (text) {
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

void CQuorvelDlg::ShowRecordNote(const platform::CString& note) {
  if (note.IsEmpty() && !m_bRecordNoteShown) return;
  SetDlgItemText(IDC_RECORD_COUNT, note);
  m_bRecordNoteShown = !note.IsEmpty();
}
