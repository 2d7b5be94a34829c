#pragma once
// The Windows window of a dialog: made by the dialog manager from the dialog's template in
// memory, its controls found by identifier. Its dialog procedure turns the controls' messages
// into the dialog's (a button's click, a change of an edit box's text, a step of the up-down
// control, a command of the system menu, Help, a paint, a drop of files) and hands them to the
// dialog's message map; OK and Cancel end the dialog.

#include <map>      // std::map
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "platform/dialog_base.h"
#include "platform/dialog_items.h"
#include "platform/win32/control_class.h"
#include "platform/win32/gdi_object.h"
#include "platform/win32/windows_api.h"
// After the line above, which brings in <windows.h>: HDROP.
#include <shellapi.h>

namespace platform {

class CDialogWindow {
 public:
  CDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, CDialog* parent);
  ~CDialogWindow();
  CDialogWindow(const CDialogWindow&) = delete;
  CDialogWindow& operator=(const CDialogWindow&) = delete;
  CDialogWindow(CDialogWindow&&) = delete;
  CDialogWindow& operator=(CDialogWindow&&) = delete;

  // Null before the window is made and after it is gone.
  [[nodiscard]] HWND Hwnd() const { return m_hWnd; }
  [[nodiscard]] HWND Item(int id) const;

  // Runs the dialog modally and returns the result it ended with.
  int RunModal();
  // Ends the dialog while it runs; nothing before or after.
  void End(int result);

  // Sets an item's text whole, however long, without reporting it as the user's change.
  void SetItemText(int id, const CString& text);
  [[nodiscard]] CString ItemText(int id) const;
  void LimitItemText(int id, int maxChars);
  void SetIcon(IconHandle icon);
  void AppendMenuCommand(int commandId, const CString& text);
  void SetItemFont(int id, const FontDescription& font);
  void SetLinkAddress(int id, const CString& address);
  [[nodiscard]] CString LinkAddress(int id) const;
  // Starts the default browser on the link's address: false when none could be started.
  [[nodiscard]] bool OpenLink(int id) const;
  void Invalidate();
  void DragAcceptFiles();
  [[nodiscard]] const std::vector<CString>& DroppedFiles() const { return m_droppedFiles; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  BOOL OnInitDialog();
  // Keeps each one-line label of the template on one line, widened to its words.
  void FitOneLineLabels();
  void OnCommand(int id, unsigned code);
  bool OnSysCommand(WPARAM command);
  // The context menu of an edit box: its own entries, then the dialog's. False for another
  // control, which keeps its own menu.
  bool OnContextMenu(HWND control, LPARAM where);
  // Files dropped from Explorer: their paths for the dialog's handler, then the drop freed.
  void OnDropFiles(HDROP drop);
  void OnVScroll(WPARAM wParam, HWND sender);
  // Gives the item its font, made for the window's dpi.
  void ApplyItemFont(int id, const FontDescription& font, int dpi);
  // Once the dialog manager has laid the window out anew for a display of `dpi`.
  void OnDpiChanged(int dpi);
  void ApplyIcon();
  void ApplyMenuCommand(int commandId, const CString& text);
  [[nodiscard]] const DialogControl* Control(int id) const;
  [[nodiscard]] HWND OwnerHwnd() const;
  // The main dialog has a taskbar button of its own; a dialog over another has none.
  [[nodiscard]] const win32::DialogFrame& Frame() const;

  CDialog& m_dialog;
  const DialogTemplate& m_template;
  CDialog* m_parent;
  HWND m_hWnd = nullptr;
  // Set while the program puts text into an item: the change is not the user's.
  bool m_settingText = false;
  bool m_menuSeparatorAdded = false;
  IconHandle m_icon = nullptr;
  std::vector<std::pair<int, CString>> m_menuCommands;
  bool m_acceptFiles = false;
  std::vector<CString> m_droppedFiles;  // of the drop being answered
  // The items borrow their fonts for as long as the window lives; each font is made again, from
  // its description, for a display of another dpi.
  std::map<int, win32::CGdiObject<HFONT>> m_fonts;
  std::map<int, FontDescription> m_fontChoices;
  std::map<int, CString> m_linkAddresses;
  // The template's controls by identifier, found once as the window is made: under Wine each
  // search of the window's children is a round trip to the server, and a check makes dozens.
  std::map<int, HWND> m_items;
  // The limit last given to each edit box.
  std::map<int, int> m_textLimits;
  // The number box's text as last read, kept until the box reports a change, as a single-line
  // box does for every change, its program's or another's. The up-down control hooks the box
  // through a window property, and under Wine each message to it then costs three round trips
  // to the server.
  mutable std::map<int, CString> m_readTexts;
};

}  // namespace platform
