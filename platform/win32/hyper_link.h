#pragma once
// The Windows backend's hyperlink label: a static control of the dialog template drawn as a
// link (the system's link colour, underlined, the hand cursor), reached with Tab like a button,
// where Space or Enter does what a click does. The dialog opens the address on the click.

#include <windows.h>

namespace platform::win32 {

// Makes the static control `link` (SS_NOTIFY, its text the address) a hyperlink label. A click,
// and Space or Enter while it has the focus, send the parent WM_COMMAND with STN_CLICKED. Screen
// readers read it as a link named by its address when COM is initialised on the thread.
void AttachHyperLink(HWND link);

}  // namespace platform::win32
