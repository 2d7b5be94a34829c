// What the data exchange moves between the controls and the members, and the limits it
// gives the two edit boxes.
#include "platform/data_exchange.h"

#include "dialog/quorvel_dlg.h"
#include "res/resource.h"

namespace {

constexpr int kMaxTleChars = 180;  // a name of up to 38 characters, both element lines, 2 breaks
constexpr int kMaxNoradIdChars = 6;

}  // namespace

void CQuorvelDlg::DoDataExchange(platform::CDataExchange& dx) {
  platform::DDX_Control(dx, IDC_TLE_EDIT, m_editTle);
  platform::DDX_Text(dx, IDC_TLE_EDIT, m_strTle);
  platform::DDV_MaxChars(dx, m_strTle, kMaxTleChars);
  platform::DDX_Control(dx, IDC_NORAD_ID, m_editNoradId);
  platform::DDX_Text(dx, IDC_NORAD_ID, m_strNoradId);
  platform::DDV_MaxChars(dx, m_strNoradId, kMaxNoradIdChars);
  platform::DDX_Control(dx, IDC_TLE_LINK, m_link);
}
