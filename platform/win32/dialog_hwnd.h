#pragma once
// The window of a dialog, for the backend's services that stand over it (message boxes).

#include <windows.h>

namespace platform {

class CDialog;

// The dialog's window; null before the window exists.
HWND DialogHwnd(const CDialog& dialog);

}  // namespace platform
