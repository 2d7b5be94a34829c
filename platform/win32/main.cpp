// Starts Quorvel on Windows: the common controls, the settings' company, then the main dialog.
// The program ends when the dialog closes.
#include <windows.h>
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include "platform/win32/main_dialog.h"
#include "platform/win32/settings_store.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  platform::SetRegistryKey(u"Quorvel");
  platform::win32::CMainDialog dialog(instance);
  dialog.DoModal();
  return 0;
}
