#pragma once
// The message map of a dialog: which handler each message reaches, by message number, the
// notification code and the sender's control id, as the class library's maps route them. The
// backend turns its toolkit's signals into these messages and the dialog's OnWndMsg finds the
// entry. The numbers are those of Windows, so that a Windows backend passes its messages on
// as they come; windows.h defines the same names as macros, which then stand in for these.

namespace platform {

#ifndef WM_PAINT
inline constexpr unsigned WM_PAINT = 0x000F;
#endif
#ifndef WM_HELP
inline constexpr unsigned WM_HELP = 0x0053;
#endif
#ifndef WM_COMMAND
inline constexpr unsigned WM_COMMAND = 0x0111;
#endif
#ifndef WM_SYSCOMMAND
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
#endif
#ifndef WM_VSCROLL
inline constexpr unsigned WM_VSCROLL = 0x0115;
#endif
#ifndef WM_DROPFILES
inline constexpr unsigned WM_DROPFILES = 0x0233;
#endif
// Notification codes of WM_COMMAND: a push button or a link was clicked, or the user changed the
// text of an edit control.
#ifndef BN_CLICKED
inline constexpr unsigned BN_CLICKED = 0;
#endif
#ifndef STN_CLICKED
inline constexpr unsigned STN_CLICKED = 0;
#endif
#ifndef EN_CHANGE
inline constexpr unsigned EN_CHANGE = 0x0300;
#endif

class CDialog;

// The notification code of WM_COMMAND for a command chosen from a menu.
inline constexpr unsigned kMenuCommand = 0;

// One entry: a message and its handler, with the notification code and the control or command
// id for WM_COMMAND. A handler of WM_VSCROLL takes the step of the up-down control that sent it
// (+1 up, -1 down); every other handler takes nothing.
struct MessageMapEntry {
  using Handler = void (CDialog::*)();
  using StepHandler = void (CDialog::*)(int step);

  // WM_COMMAND from control or menu command `id` with notification `code`.
  template <class Dialog>
  constexpr MessageMapEntry(unsigned code, int id, void (Dialog::*handler)())
      : nMessage(WM_COMMAND), nCode(code), nID(id), pfn(static_cast<Handler>(handler)) {}
  // A message that names no sender, such as WM_PAINT.
  template <class Dialog>
  constexpr MessageMapEntry(unsigned message, void (Dialog::*handler)())
      : nMessage(message), pfn(static_cast<Handler>(handler)) {}
  // WM_VSCROLL, from whichever up-down control sent it.
  template <class Dialog>
  constexpr MessageMapEntry(unsigned message, void (Dialog::*handler)(int step))
      : nMessage(message), pfnStep(static_cast<StepHandler>(handler)) {}

  unsigned nMessage;
  unsigned nCode = 0;
  int nID = 0;
  Handler pfn = nullptr;
  StepHandler pfnStep = nullptr;
};

}  // namespace platform
