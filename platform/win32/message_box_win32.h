#pragma once
// The message box over any window of the Windows backend, for the backend's own controls; an
// interceptor set by InterceptMessageBoxes receives these messages too.

#include <windows.h>

#include "platform/message_box.h"

namespace platform {

// A box owned by `owner`'s top-level window and captioned with its title; without an owner, one
// that keeps the program's other windows disabled while it is shown, captioned with the
// program's name.
void ShowMessageBox(HWND owner, const CString& text, MessageIcon icon = MessageIcon::kExclamation);

}  // namespace platform
