// Which handler each message of the dialog's controls reaches.
#include "platform/message_map.h"

#include <array>  // std::to_array

#include "dialog/quorvel_dlg.h"
#include "res/resource.h"

std::span<const platform::MessageMapEntry> CQuorvelDlg::GetMessageMap() const {
  using platform::BN_CLICKED;
  using platform::EN_CHANGE;
  using platform::MessageMapEntry;
  // Built at the first message: GCC cannot cast a handler to the base class at compile time.
  static const auto kMessageMap = std::to_array<MessageMapEntry>({
      {platform::kMenuCommand, IDM_ABOUTBOX, &CQuorvelDlg::OnAboutBox},
      {platform::WM_PAINT, &CQuorvelDlg::OnPaint},
      {platform::STN_CLICKED, IDC_TLE_LINK, &CQuorvelDlg::OnStnClickedTleLink},
      {BN_CLICKED, IDC_CLIPBOARD, &CQuorvelDlg::OnBnClickedClipboard},
      {EN_CHANGE, IDC_TLE_EDIT, &CQuorvelDlg::OnEnChangeTle},
      {platform::WM_VSCROLL, &CQuorvelDlg::OnVScroll},
      {BN_CLICKED, IDC_CHANGE_NORAD, &CQuorvelDlg::OnBnClickedChangeNoradId},
      {BN_CLICKED, IDC_CORRECT_SUM, &CQuorvelDlg::OnBnClickedCorrectCheckSum},
      {BN_CLICKED, IDC_SAVE_TLE, &CQuorvelDlg::OnBnClickedSaveTle},
      {platform::WM_DROPFILES, &CQuorvelDlg::OnDropFiles},
      {platform::kMenuCommand, IDM_COPY_OMM_KVN, &CQuorvelDlg::OnCopyAsKvn},
      {platform::kMenuCommand, IDM_COPY_OMM_XML, &CQuorvelDlg::OnCopyAsXml},
      {platform::kMenuCommand, IDM_COPY_OMM_JSON, &CQuorvelDlg::OnCopyAsJson},
      {platform::kMenuCommand, IDM_COPY_OMM_CSV, &CQuorvelDlg::OnCopyAsCsv},
      // Help opens the About box, the program's only help.
      {platform::WM_HELP, &CQuorvelDlg::OnAboutBox},
  });
  return kMessageMap;
}
