#pragma once
// The window of a dialog, for the calls of the Windows backend that need its handle: the owner
// of a message box, for one.

#include <windows.h>

namespace platform {

class CDialog;

// Null before the dialog's window exists and after it is gone.
HWND DialogHwnd(const CDialog& dialog);

}  // namespace platform
