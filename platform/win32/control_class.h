#pragma once
// What each kind of template control becomes in a Windows dialog: a window class and its
// styles. Every control is also a visible child window.

#include <windows.h>

#include "platform/dialog_template.h"

namespace platform::win32 {

struct ControlClass {
  // A predefined class by its atom (0x0080 to 0x0085), or zero when `name` names it.
  WORD atom;
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

ControlClass ControlClassOf(ControlKind kind);

// The frame of a dialog: the main dialog shows itself and has a taskbar button; the About box
// is shown by whoever runs it.
struct DialogFrame {
  DWORD style;
  DWORD exStyle;
};

inline constexpr DWORD kDialogStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
inline constexpr DialogFrame kMainDialogFrame{kDialogStyle | WS_VISIBLE, WS_EX_APPWINDOW};
inline constexpr DialogFrame kAboutBoxFrame{kDialogStyle, 0};

}  // namespace platform::win32
