#pragma once
// What the stand-ins offer the dialog window until the services and the painting come.

#include <windows.h>

#include "platform/icon.h"
#include "platform/panel_painter.h"

namespace platform::win32 {

HICON BigIcon(IconHandle icon);
HICON SmallIcon(IconHandle icon);
void AttachPanel(HWND panel, const CPanelSite& site);
void AttachHyperLink(HWND link);

}  // namespace platform::win32
