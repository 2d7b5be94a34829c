#pragma once
// The context menu of an edit box, made by the program so that the dialog can add to it: the
// entries of the edit control's own menu (Undo, Cut, Copy, Paste, Delete, Select All), each
// greyed where the box's state says, then the dialog's submenu.

#include <windows.h>

#include "platform/dialog_base.h"

namespace platform::win32 {

class CEditMenu {
 public:
  explicit CEditMenu(HWND edit);
  ~CEditMenu();
  CEditMenu(const CEditMenu&) = delete;
  CEditMenu& operator=(const CEditMenu&) = delete;
  CEditMenu(CEditMenu&&) = delete;
  CEditMenu& operator=(CEditMenu&&) = delete;

  void AddSubmenu(const ContextSubmenu& submenu);
  // Shows the menu for `owner` where WM_CONTEXTMENU's `where` says (under the caret when the
  // keyboard asked for it) and returns the command chosen, 0 for none.
  int Track(HWND owner, LPARAM where) const;
  // Runs `command` if it is one of the edit box's own entries; false otherwise.
  [[nodiscard]] bool RunEditCommand(int command) const;

 private:
  HWND m_edit;
  HMENU m_menu;
};

}  // namespace platform::win32
