#pragma once
// The main dialog: the element-set edit box and what the program shows about the set in it.
//
// Every change that the user makes to the text runs the check pipeline (check_pipeline.cpp):
// the boxes' texts go into the members, intake refills the line buffers, the epoch and the
// catalog number are taken over, the checksum digits are shown and the verdict is kept, and
// the dialog is repainted, panels and all, from that state. The fictive number is restored
// from the settings at start (quorvel_dlg.cpp) and stepped by the up-down control
// (norad_spin.cpp). The three panels show their texts and paint over them on every repaint,
// from the state that the dialog gives them at that moment (panels.cpp). Every message of its
// controls reaches its handler through the message map (message_map.cpp).
//
// The state is private: the handlers change it, and everyone else reads it through the const
// accessors.

#include <optional>  // std::optional
#include <span>      // std::span

#include "paint/panel_state.h"
#include "platform/cstring.h"
#include "platform/dialog_base.h"
#include "platform/dialog_items.h"
#include "tle/element_line.h"
#include "tle/epoch.h"

namespace platform {
class CDataExchange;
}  // namespace platform

class CQuorvelDlg : public platform::CDialog {
 public:
  explicit CQuorvelDlg(CDialog* parent = nullptr);
  ~CQuorvelDlg() override = default;
  CQuorvelDlg(const CQuorvelDlg&) = delete;
  CQuorvelDlg& operator=(const CQuorvelDlg&) = delete;
  CQuorvelDlg(CQuorvelDlg&&) = delete;
  CQuorvelDlg& operator=(CQuorvelDlg&&) = delete;

  [[nodiscard]] platform::IconHandle Icon() const { return m_hIcon; }
  // The edit box's text as last exchanged, lines joined by CR LF.
  [[nodiscard]] const platform::CString& TleText() const { return m_strTle; }
  [[nodiscard]] const tle::LineBuffer& Line1() const { return m_line1; }
  [[nodiscard]] const tle::LineBuffer& Line2() const { return m_line2; }
  [[nodiscard]] const tle::SatNameBuffer& SatName() const { return m_satName; }
  [[nodiscard]] const tle::TleEpoch& Epoch() const { return m_epoch; }
  // The verdict of the last check.
  [[nodiscard]] bool IsValid() const { return m_bValid; }
  [[nodiscard]] int NoradId() const { return m_nNoradId; }
  // The number box's text as last exchanged, such as "98,001".
  [[nodiscard]] const platform::CString& NoradIdText() const { return m_strNoradId; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::CDataExchange& dx) override;
  [[nodiscard]] std::span<const platform::MessageMapEntry> GetMessageMap() const override;
  [[nodiscard]] std::optional<paint::PanelState> GetPanelState(int controlId) const override;
  // "Copy as OMM" on the element-set box's context menu (copy_as_omm.cpp).
  [[nodiscard]] std::optional<platform::ContextSubmenu> ContextSubmenuFor(
      int controlId) const override;

 private:
  platform::IconHandle m_hIcon;
  platform::CEdit m_editTle;
  platform::CString m_strTle;
  tle::LineBuffer m_line1{};
  tle::LineBuffer m_line2{};
  tle::SatNameBuffer m_satName{};
  tle::TleEpoch m_epoch;
  bool m_bValid = false;
  int m_nNoradId = 98001;  // the fictive number's value until OnInitDialog reads the settings
  platform::CEdit m_editNoradId;
  platform::CString m_strNoradId;
  platform::CHyperLink m_link;
  // Whether the note under the box tells how many records the set's GP data held.
  bool m_bRecordNoteShown = false;

  void OnEnChangeTle();
  bool ReadTleLines();
  bool UpdateCheckSums(bool linesOk);
  void UpdateEpochAndId();

  // +1 for a step up, -1 for a step down.
  void OnVScroll(int step);
  // The About command of the window's menu, and Help.
  void OnAboutBox();
  // The documentation link (documentation_link.cpp).
  void OnStnClickedTleLink();

  // The buttons: repairs.cpp, clipboard_import.cpp and save_tle.cpp.
  void OnBnClickedClipboard();
  // Puts `text` into the box and checks it, as "Clipboard" does; nothing is no text. GP data
  // gives way to its first record's set.
  void ImportText(std::optional<platform::CString> text);
  // Replaces GP data in `text` by its first record's set and fills `recordNote` when it held
  // several; false, and the user told why, when that record gives no set.
  bool ConvertGpData(platform::CString& text, platform::CString& recordNote);
  // A file dropped on the dialog, read as the clipboard is (dropped_file.cpp).
  void OnDropFiles();
  // Shows `note` under the box, or nothing when it is empty.
  void ShowRecordNote(const platform::CString& note);
  bool ApplyNoradId();
  bool CorrectCheckSums();
  void OnBnClickedChangeNoradId();
  void OnBnClickedCorrectCheckSum();
  void OnBnClickedSaveTle();

  // The set in the box to the clipboard as GP data, in the form of menu command `commandId`.
  void CopyAsOmm(int commandId);
  void OnCopyAsKvn();
  void OnCopyAsXml();
  void OnCopyAsJson();
  void OnCopyAsCsv();
};
