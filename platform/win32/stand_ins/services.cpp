/*
 * Passes the settings calls on to the Windows backend, and shows message boxes and loads icons
 * through the Windows API itself. A message goes to the interceptor when one is set, and to
 * MessageBoxW otherwise. An icon is loaded as a pair of sizes behind one handle, which BigIcon and
 * SmallIcon take apart.
 */
#include <windows.h>

#include <utility>

#include "platform/icon.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/win32/dialog_hwnd.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/stand_ins/stand_ins.h"

namespace platform {

void SetRegistryKey(const CString& company) { win32::SetRegistryKey(company); }
CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
  return win32::GetProfileString(section, key, defaultValue);
}
void WriteProfileString(const CString& section, const CString& key, const CString& value) {
  win32::WriteProfileString(section, key, value);
}

namespace {
// Built at the first call, so it can be used even while the globals of other files are being
// constructed.
MessageBoxInterceptor& Interceptor() {
  static MessageBoxInterceptor interceptor;
  return interceptor;
}
}  // namespace

void AfxMessageBox(const CDialog* owner, const CString& text, MessageIcon icon) {
  if (Interceptor()) {
    Interceptor()(text, icon);
    return;
  }
  MessageBoxW(owner ? DialogHwnd(*owner) : nullptr, reinterpret_cast<LPCWSTR>(text.GetString()),
              L"Quorvel", MB_OK | (icon == MessageIcon::kStop ? MB_ICONSTOP : MB_ICONEXCLAMATION));
}

// Gives back the interceptor it replaces, so that a caller can restore it later; an empty one
// brings the real boxes back.
MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

struct IconResource {
  HICON big;
  HICON small;
};

IconHandle LoadIconResource(int resourceId) {
  // The returned handle points at this one pair, so it stays valid after the call, and a later
  // load changes what an earlier handle shows.
  static IconResource icon{};
  auto load = [resourceId](int x, int y) {
    // LR_SHARED leaves the icons to the system, so nothing here may destroy them.
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                         IMAGE_ICON, GetSystemMetrics(x), GetSystemMetrics(y),
                                         LR_SHARED));
  };
  icon = {load(SM_CXICON, SM_CYICON), load(SM_CXSMICON, SM_CYSMICON)};
  // The big icon alone decides success; the small one may be null behind a valid handle.
  return icon.big ? &icon : nullptr;
}

namespace win32 {
HICON BigIcon(IconHandle icon) { return icon ? icon->big : nullptr; }
HICON SmallIcon(IconHandle icon) { return icon ? icon->small : nullptr; }
}  // namespace win32

}  // namespace platform
