// The two repairs of the element set in the edit box: the stamp of the fictive catalog number
// and the checksum correction. Both find the element lines in m_strTle by their own rule and
// change single characters in place, never its length; then intake follows the repaired text.
#include "tle/repairs.h"

#include <string>  // std::u16string

#include "dialog/quorvel_dlg.h"
#include "tle/checksum.h"

bool CQuorvelDlg::ApplyNoradId() {
  UpdateData(true);
  const tle::NoradDigits digits = tle::TakeNoradDigits(m_strNoradId.View());
  std::u16string text(m_strTle.View());
  const tle::TleLinePositions lines = tle::LocateTleLines(text);
  // A line that was found is stamped even when the other one was not.
  if (lines.line1Found) tle::StampNoradDigits(text, lines.line1, digits);
  if (lines.line2Found) tle::StampNoradDigits(text, lines.line2, digits);
  m_strTle = platform::CString(text);
  UpdateData(false);
  // The buffers follow the stamp; the verdict, the digits shown and the epoch wait for the
  // checksum correction.
  ReadTleLines();
  Invalidate();
  return lines.line1Found && lines.line2Found;
}

bool CQuorvelDlg::CorrectCheckSums() {
  std::u16string text(m_strTle.View());
  const tle::TleLinePositions lines = tle::LocateTleLines(text);
  if (!lines.line1Found || !lines.line2Found) return false;
  UpdateData(false);
  if (!ReadTleLines()) return false;
  int digit1 = -1;  // stays -1 for a buffer that is not a whole line
  int digit2 = -1;
  const bool line1Right = tle::ComputeLineChecksum(m_line1, digit1);
  const bool line2Right = tle::ComputeLineChecksum(m_line2, digit2);
  // Digits that are right already leave the text, the verdict and the epoch as they are.
  if (line1Right && line2Right) return true;
  if (digit1 >= 0) tle::WriteChecksumDigit(text, lines.line1, digit1);
  if (digit2 >= 0) tle::WriteChecksumDigit(text, lines.line2, digit2);
  m_strTle = platform::CString(text);
  UpdateData(false);
  m_bValid = UpdateCheckSums(ReadTleLines());
  if (m_bValid) UpdateEpochAndId();
  Invalidate();
  return true;
}

void CQuorvelDlg::OnBnClickedChangeNoradId() {
  // Only a stamp of both lines is followed by the correction: a set that was valid before
  // is then valid again under its new number.
  if (ApplyNoradId()) CorrectCheckSums();
  UpdateData(false);
}

void CQuorvelDlg::OnBnClickedCorrectCheckSum() {
  CorrectCheckSums();
  UpdateEpochAndId();
}
