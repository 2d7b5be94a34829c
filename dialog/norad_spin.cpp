// The up-down control beside the fictive number: each step rewrites the number box's text and
// nothing else; the members follow at the next exchange.
#include <string>  // std::u16string

#include "dialog/quorvel_dlg.h"
#include "res/resource.h"
#include "tle/norad_id.h"

void CQuorvelDlg::OnVScroll(int step) {
  std::u16string text(GetDlgItemText(IDC_NORAD_ID).View());
  tle::StepNoradId(step, text);
  SetDlgItemText(IDC_NORAD_ID, platform::CString(text));
}
