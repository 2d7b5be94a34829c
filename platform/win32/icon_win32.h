#pragma once
// The icons of the Windows backend: each icon resource in the two sizes that a window shows,
// loaded shared, so that Windows frees them with the program.

#include <windows.h>

#include "platform/icon.h"

namespace platform {

struct IconResource {
  HICON hIcon = nullptr;       // SM_CXICON by SM_CYICON: Alt+Tab, the minimised dialog
  HICON hSmallIcon = nullptr;  // SM_CXSMICON by SM_CYSMICON: the caption, the taskbar
};

}  // namespace platform
