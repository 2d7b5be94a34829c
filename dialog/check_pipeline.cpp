// The check pipeline: what every change of the element-set text runs, and the steps that the
// other handlers run in their own order.
#include <optional>  // std::optional

#include "dialog/edit_line_source.h"
#include "dialog/quorvel_dlg.h"
#include "res/resource.h"
#include "tle/catalog_number.h"
#include "tle/intake.h"
#include "tle/verdict.h"

void CQuorvelDlg::OnEnChangeTle() {
  ShowRecordNote({});  // the set is the user's now, no longer a record of the data
  UpdateData(true);
  const bool linesOk = ReadTleLines();
  UpdateEpochAndId();
  m_bValid = UpdateCheckSums(linesOk);
  Invalidate();
}

bool CQuorvelDlg::ReadTleLines() {
  // Intake reads the box itself, never m_strTle, which a failed exchange may have left behind.
  return tle::ReadTleLines(CEditLineSource(m_editTle), m_line1, m_line2, m_satName);
}

bool CQuorvelDlg::UpdateCheckSums(bool linesOk) {
  const tle::TleVerdict verdict = tle::JudgeElementSet(linesOk, m_line1, m_line2);
  // After a failed intake the digits keep showing the last set that was read.
  if (linesOk) {
    SetDlgItemInt(IDC_SUM_LINE1, verdict.digit1);
    SetDlgItemInt(IDC_SUM_LINE2, verdict.digit2);
  }
  return verdict.valid;
}

void CQuorvelDlg::UpdateEpochAndId() {
  if (const std::optional<int> number = tle::AgreedCatalogNumber(m_line1, m_line2)) {
    m_nNoradId = *number;
    UpdateData(false);
  }
  tle::DecodeEpoch(m_line1, m_epoch);
  SetDlgItemText(IDC_EPOCH, platform::CString::FromUtf8(tle::FormatEpoch(m_epoch)));
}
