#include "platform/win32/control_class.h"

#include <commctrl.h>

namespace platform::win32 {
namespace {

// The atoms by which a dialog template names the predefined control classes.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;

// Labels show their text as it is: a file name with an ampersand in the saved-to line is no
// mnemonic.
constexpr DWORD kLabelStyle = SS_LEFT | SS_NOPREFIX | WS_GROUP;

}  // namespace

ControlClass ControlClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kDefaultButton:
      return {kButtonAtom, nullptr, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0};
    case ControlKind::kPushButton:
      return {kButtonAtom, nullptr, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::kStaticText:
    case ControlKind::kPanel:
      return {kStaticAtom, nullptr, kLabelStyle, 0};
    case ControlKind::kMultiLineEdit:
      // No ES_WANTRETURN: Enter presses the default button, Ctrl+Enter breaks a line.
      return {kEditAtom, nullptr, ES_MULTILINE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0};
    case ControlKind::kNumberEdit:
      return {kEditAtom, nullptr, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, WS_EX_RIGHT};
    case ControlKind::kUpDown:
      // No UDS_SETBUDDYINT: the dialog writes the buddy's text itself.
      return {0, UPDOWN_CLASSW, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0};
    case ControlKind::kHyperLink:
      // SS_NOTIFY, so that a click on the label reaches the dialog.
      return {kStaticAtom, nullptr, kLabelStyle | SS_NOTIFY, 0};
    case ControlKind::kIcon:
      return {kStaticAtom, nullptr, SS_ICON, 0};
  }
  return {kStaticAtom, nullptr, kLabelStyle, 0};
}

}  // namespace platform::win32
