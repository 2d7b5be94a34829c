#pragma once
// The program's main dialog on Windows: built from the main template, set up as the program
// opens it (system menu with the About item, icons, the fictive number from the settings and its
// up-down control, the edit box's font and the text limits, the help text and the link), and
// closed by OK, Escape or the close box.

#include <windows.h>

#include "platform/cstring.h"
#include "platform/win32/gdi_object.h"

namespace platform::win32 {

class CMainDialog {
 public:
  explicit CMainDialog(HINSTANCE instance);

  // Runs the dialog modally; IDOK, IDCANCEL, or -1 when it cannot be created.
  INT_PTR DoModal();
  // Creates the dialog without running it, for tests; the caller destroys the window.
  HWND Create();

  HICON Icon() const { return m_hIcon; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnInitDialog();
  bool OnSysCommand(UINT command);
  bool OnPaint();
  void OnCommand(int id, int notification);
  void AddAboutItem();
  void SetUpNoradId();
  void SetUpTleEdit();
  void OpenLink();

  HINSTANCE m_instance;
  HWND m_hWnd = nullptr;
  HICON m_hIcon = nullptr;
  HICON m_hSmallIcon = nullptr;
  // The edit box borrows its font for as long as the dialog lives.
  CGdiObject<HFONT> m_tleFont;
  int m_nNoradId = 0;
  CString m_strLink;
};

// Runs the About box over `owner`.
void RunAboutBox(HINSTANCE instance, HWND owner);

}  // namespace platform::win32
