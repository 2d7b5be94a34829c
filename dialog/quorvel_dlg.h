#pragma once
// The main dialog: the element-set edit box and what the program shows about the set in it.
//
// Every change that the user makes to the text runs the check pipeline (check_pipeline.cpp):
// the boxes' texts go into the members, intake refills the line buffers, the epoch and the
// catalog number are taken over, the checksum digits are shown and the verdict is kept, and
// the dialog is repainted, panels and all, from that state. The fictive number is restored
// from the settings at start (quorvel_dlg.cpp) and stepped by the up-down control
// (norad_spin.cpp). The three panels show their texts and paint over them from the members
// below on every repaint (panels.cpp). Every signal reaches its handler through
// ConnectHandlers (message_map.cpp).

#include <QIcon>    // QIcon
#include <QString>  // QString

#include "platform/dialog_base.h"
#include "tle/element_line.h"
#include "tle/epoch.h"

class QContextMenuEvent;

namespace platform {
class CDataExchange;
class CHyperLink;
class CMultiLineEdit;
class CNumberEdit;
}  // namespace platform

class CQuorvelDlg : public platform::CDialog {
  Q_OBJECT

 public:
  explicit CQuorvelDlg(QWidget* parent = nullptr);
  ~CQuorvelDlg() override;
  Q_DISABLE_COPY_MOVE(CQuorvelDlg)

  // The dialog's state, which the panels paint and the handlers share.
  QIcon m_hIcon;
  platform::CMultiLineEdit* m_editTle = nullptr;
  QString m_strTle;  // the edit box's text as last exchanged, lines joined by CR LF
  tle::LineBuffer m_line1{};
  tle::LineBuffer m_line2{};
  tle::SatNameBuffer m_satName{};
  tle::TleEpoch m_epoch;
  bool m_bValid = false;  // the verdict of the last check
  int m_nNoradId = 98001;  // the fictive number's value until OnInitDialog reads the settings
  platform::CNumberEdit* m_editNoradId = nullptr;
  QString m_strNoradId;  // the number box's text as last exchanged, such as "98,001"
  platform::CHyperLink* m_link = nullptr;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QWidget* CreatePanel(const platform::DialogControl& control) override;

 private:
  void ConnectHandlers();

  void OnEnChangeTle();
  bool ReadTleLines();
  bool UpdateCheckSums(bool linesOk);
  void UpdateEpochAndId();

  void OnVScroll(int step);
  void OnAboutBox();

  // The buttons: repairs.cpp, clipboard_import.cpp and save_tle.cpp.
  void OnBnClickedClipboard();
  bool ApplyNoradId();
  bool CorrectCheckSums();
  void OnBnClickedChangeNoradId();
  void OnBnClickedCorrectCheckSum();
  void OnBnClickedSaveTle();
};
