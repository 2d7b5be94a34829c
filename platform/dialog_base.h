#pragma once
// A dialog built from a template, in the manner of the Windows dialog manager: its controls
// are found by identifier, their texts are read and set through the dialog, the data exchange
// moves texts between the controls and the dialog's members, and the messages that its
// controls send reach the handlers of its message map. The window itself is the backend's.

#include <memory>    // std::unique_ptr
#include <optional>  // std::optional
#include <span>      // std::span
#include <vector>    // std::vector

#include "platform/cstring.h"
#include "platform/dialog_template.h"
#include "platform/icon.h"
#include "platform/message_map.h"
#include "platform/panel_site.h"

namespace platform {

class CDataExchange;
class CDialogWindow;  // the backend's window of a dialog

// A command of a context menu, which sends WM_COMMAND with kMenuCommand when chosen; a disabled
// one is shown greyed. "&" marks the key that chooses it.
struct MenuCommand {
  int commandId = 0;
  CString text;
  bool enabled = true;
};

// The submenu that a dialog adds to a control's context menu, after the control's own entries.
struct ContextSubmenu {
  CString text;
  std::vector<MenuCommand> commands;
};

class CDialog : public CPanelSite {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, CDialog* parent = nullptr);
  virtual ~CDialog();
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;
  CDialog(CDialog&&) = delete;
  CDialog& operator=(CDialog&&) = delete;

  // Shows the dialog modally, in a message loop of its own: the way every dialog runs, in the
  // program and in its tests. Returns the code it ended with: 1 (IDOK) after OK, 0 after Escape
  // or the close box.
  int DoModal();
  // Ends the dialog, which DoModal then returns `result` from.
  void EndDialog(int result);

  // Moves the texts from the controls into the members (true) or back (false) through
  // DoDataExchange. False when a text broke a rule; the user has then been told.
  bool UpdateData(bool bSaveAndValidate = true);

  [[nodiscard]] CString GetDlgItemText(int id) const;
  // Text that the program puts in: shown whole, however long, and not reported as a change.
  void SetDlgItemText(int id, const CString& text);
  // Shows `value` as decimal text, with a minus sign when negative.
  void SetDlgItemInt(int id, int value);
  // The most characters that typing and pasting can bring edit control `id` to.
  void LimitDlgItemText(int id, int maxChars);
  // Gives control `id` the keyboard focus; an edit control gets its whole text selected.
  void GotoDlgCtrl(int id);

  void SetIcon(IconHandle icon);
  // Adds a command to the window's menu, which sends it as WM_COMMAND with kMenuCommand.
  void AppendMenuCommand(int commandId, const CString& text);
  // Repaints the whole dialog, its painted panels included, before the next input is read.
  void Invalidate();
  // Takes files dropped on the window from a file manager from now on: each drop sends
  // WM_DROPFILES, whose handler reads the files' paths with DroppedFiles.
  void DragAcceptFiles();
  // The paths of the files of the drop that WM_DROPFILES's handler is answering, in the order
  // given; empty outside that handler.
  [[nodiscard]] const std::vector<CString>& DroppedFiles() const;

  // Runs the handler of the first message-map entry that matches; false when none does.
  // `step` is WM_VSCROLL's step.
  bool OnWndMsg(unsigned message, unsigned code, int id, int step = 0);

  // The backend's window; null before the constructor's end.
  [[nodiscard]] CDialogWindow& Window() const { return *m_window; }

 protected:
  // Runs once the controls exist, before the dialog is shown. The base makes the first
  // exchange, from the members to the controls.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx);
  // The OK button: ends the dialog with 1 (IDOK) once an exchange from the controls holds.
  virtual void OnOK();
  // The dialog's own paint, before the panels': the backend's background.
  virtual void OnPaint();
  // The dialog's message map; the base has no entries.
  [[nodiscard]] virtual std::span<const MessageMapEntry> GetMessageMap() const;
  // What a panel control, a static text that the dialog paints over, shows now; the base has
  // nothing to show, and its panels show their text only.
  [[nodiscard]] std::optional<paint::PanelState> GetPanelState(int controlId) const override;
  // What the dialog adds to edit control `controlId`'s context menu, asked each time the menu
  // opens; the base adds nothing.
  [[nodiscard]] virtual std::optional<ContextSubmenu> ContextSubmenuFor(int controlId) const;

 private:
  friend class CDialogWindow;

  std::unique_ptr<CDialogWindow> m_window;
};

}  // namespace platform
