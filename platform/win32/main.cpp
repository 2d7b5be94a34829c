// Starts the program on Windows: the common controls, COM in a single-threaded apartment for
// the screen readers' interfaces, then the application object, which runs the program.
#include "platform/win32/windows_api.h"
// COM, which the lean <windows.h> leaves out.
#include <objbase.h>
// The two lines above first: the ones below name the dialog's own calls.
#include "platform/win_app.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  platform::AfxGetApp()->InitInstance();
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
