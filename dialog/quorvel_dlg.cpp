#include "dialog/quorvel_dlg.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "dialog/about_dlg.h"
#include "dialog/program_icon.h"
#include "dialog/settings_keys.h"
#include "platform/hyper_link.h"
#include "platform/multi_line_edit.h"
#include "platform/qt/painter_dc.h"
#include "platform/settings_store.h"
#include "platform/utf8_text.h"
#include "res/dialog_templates.h"
#include "tle/norad_id.h"

namespace {

// The element-set box shows a medium-weight "Courier New" with a 20-pixel character cell.
constexpr const char* kEditFace = "Courier New";
constexpr int kEditCellHeight = 20;
constexpr int kEditWeight = 500;

QString HelpText() {
  QString text;
  for (const std::string_view sentence : res::kHelpSentences) text += platform::FromUtf8(sentence);
  return text;
}

QString DocumentationAddress() {
  const QString host = platform::GetProfileString(kSettingsSection, kDocHostKey,
                                                  platform::FromUtf8(res::kDefaultDocHost));
  return platform::FromUtf8(res::kDocScheme) + host + platform::FromUtf8(res::kDocPath);
}

}  // namespace

CQuorvelDlg::CQuorvelDlg(QWidget* parent)
    : platform::CDialog(res::kMainDialogTemplate, parent), m_hIcon(LoadProgramIcon()) {}

bool CQuorvelDlg::OnInitDialog() {
  platform::CDialog::OnInitDialog();
  ConnectHandlers();
  setWindowIcon(m_hIcon);

  m_strNoradId = platform::GetProfileString(kSettingsSection, kNoradIdKey, kDefaultNoradId);
  m_nNoradId = tle::ParseNoradId(m_strNoradId.toStdU16String());
  UpdateData(false);

  m_editTle->setFont(
      platform::CFont(platform::CString::FromLatin1(kEditFace), kEditCellHeight, kEditWeight)
          .GetHandle()
          .font);
  SetDlgItemText(IDC_HELP_TEXT, HelpText());
  m_link->SetURL(DocumentationAddress());
  return true;
}

void CQuorvelDlg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const QAction* about = menu.addAction(platform::FromUtf8(res::kAboutMenuText));
  connect(about, &QAction::triggered, this, &CQuorvelDlg::OnAboutBox);
  menu.exec(event->globalPos());
}

void CQuorvelDlg::OnAboutBox() {
  CAboutDlg aboutDlg(this);
  aboutDlg.DoModal();
}
