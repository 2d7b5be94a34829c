#include "dialog/documentation_link.h"

#include "dialog/quorvel_dlg.h"
#include "platform/dialog_base.h"
#include "platform/dialog_items.h"
#include "platform/message_box.h"
#include "res/strings.h"

void OpenLinkOrGiveAddress(const platform::CDialog& owner, const platform::CHyperLink& link) {
  if (link.Open()) return;
  platform::AfxMessageBox(&owner,
                          platform::CString::FromUtf8(res::kNoBrowserMessage) + link.GetURL());
}

void CQuorvelDlg::OnStnClickedTleLink() { OpenLinkOrGiveAddress(*this, m_link); }
