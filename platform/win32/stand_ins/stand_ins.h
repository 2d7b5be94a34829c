#pragma once
// What the stand-ins offer the dialog window until the services come.

#include <windows.h>

#include "platform/icon.h"

namespace platform::win32 {

HICON BigIcon(IconHandle icon);
HICON SmallIcon(IconHandle icon);

}  // namespace platform::win32
