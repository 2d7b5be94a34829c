// The main of the backend-neutral behaviour tests on the Windows backend: the common controls
// and COM as the program starts them, a settings company of the run's own, then GoogleTest.
#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"
// COM, which the lean <windows.h> leaves out.
#include <objbase.h>

#include <string>  // std::u16string, std::to_string

#include "platform/settings_store.h"
#include "tests/dialog/driver/win32/settings_company.h"

namespace test_support {
namespace {

std::u16string& Company() {
  static std::u16string company;
  return company;
}

std::wstring CompanyKey() {
  return L"Software\\" + std::wstring(Company().begin(), Company().end());
}

}  // namespace

void UseCompanyOfThisRun() {
  const std::string unique =
      std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
  Company() = u"QuorvelTest-" + std::u16string(unique.begin(), unique.end());
  platform::SetRegistryKey(platform::CString(Company()));
}

void EmptySettings() { RegDeleteTreeW(HKEY_CURRENT_USER, CompanyKey().c_str()); }

}  // namespace test_support

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testing::InitGoogleTest(&argc, argv);
  test_support::UseCompanyOfThisRun();
  const int result = RUN_ALL_TESTS();
  test_support::EmptySettings();
  if (SUCCEEDED(com)) CoUninitialize();
  return result;
}
