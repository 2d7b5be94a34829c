#include "dialog/quorvel_dlg.h"

#include "dialog/about_dlg.h"
#include "platform/settings_store.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/settings_keys.h"
#include "tle/norad_id.h"

namespace {

// The element-set box shows a medium-weight "Courier New" with a 20-pixel character cell.
constexpr platform::FontDescription kEditFont{
    .face = u"Courier New", .cellHeight = 20, .weight = 500};

platform::CString HelpText() {
  platform::CString text;
  for (const std::string_view sentence : res::kHelpSentences) {
    text += platform::CString::FromUtf8(sentence);
  }
  return text;
}

platform::CString DocumentationAddress() {
  // Only the host can be changed through the settings; scheme and path are fixed.
  const platform::CString host = platform::GetProfileString(
      kSettingsSection, kDocHostKey, platform::CString::FromUtf8(res::kDefaultDocHost));
  return platform::CString::FromUtf8(res::kDocScheme) + host +
         platform::CString::FromUtf8(res::kDocPath);
}

}  // namespace

CQuorvelDlg::CQuorvelDlg(CDialog* parent)
    : platform::CDialog(res::kMainDialogTemplate, parent),
      m_hIcon(platform::LoadIconResource(IDR_MAINFRAME)) {}

bool CQuorvelDlg::OnInitDialog() {
  platform::CDialog::OnInitDialog();
  AppendMenuCommand(IDM_ABOUTBOX, platform::CString::FromUtf8(res::kAboutMenuText));
  SetIcon(m_hIcon);

  m_strNoradId = platform::GetProfileString(kSettingsSection, kNoradIdKey, kDefaultNoradId);
  m_nNoradId = tle::ParseNoradId(m_strNoradId.View());
  UpdateData(false);

  m_editTle.SetFont(kEditFont);
  SetDlgItemText(IDC_HELP_TEXT, HelpText());
  m_link.SetURL(DocumentationAddress());
  DragAcceptFiles();
  return true;
}

void CQuorvelDlg::OnAboutBox() {
  CAboutDlg aboutDlg(this);
  aboutDlg.DoModal();
}
