#include "platform/win32/settings_store.h"

#include <optional>  // std::optional
#include <string>    // std::wstring

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

CString& Company() {
  static CString company;
  return company;
}

// Owns an open registry key.
class CRegistryKey {
 public:
  CRegistryKey() = default;
  ~CRegistryKey() {
    if (m_key != nullptr) RegCloseKey(m_key);
  }
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;
  CRegistryKey(CRegistryKey&&) = delete;
  CRegistryKey& operator=(CRegistryKey&&) = delete;

  HKEY* Receive() { return &m_key; }
  [[nodiscard]] HKEY Get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

// The text value `name` under `path`, up to its first zero; nothing where there is none, where
// it cannot be read, where it is no REG_SZ or where it is longer than any setting.
std::optional<CString> ReadText(const CString& path, const CString& name) {
  // Room for the longest setting, the terminating zero that RegGetValueW adds to a value stored
  // without one, and one unit more that tells a longer value.
  std::wstring text(win32::kLongestSetting + 2, L'\0');
  auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  // A longer value fails with ERROR_MORE_DATA.
  if (RegGetValueW(HKEY_CURRENT_USER, win32::Wide(path), win32::Wide(name), RRF_RT_REG_SZ, nullptr,
                   text.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const std::size_t length = wcsnlen(text.c_str(), bytes / sizeof(wchar_t));
  if (length > win32::kLongestSetting) return std::nullopt;
  return win32::FromWide(text.c_str(), length);
}

}  // namespace

namespace win32 {

CString ProfileSectionPath(const CString& section) {
  return CString(u"Software\\") + Company() + u"\\" + ApplicationName() + u"\\" + section;
}

}  // namespace win32

void SetRegistryKey(const CString& company) { Company() = company; }

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
  return ReadText(win32::ProfileSectionPath(section), key).value_or(defaultValue);
}

// A value that cannot be stored is dropped: the next run starts from the default, as after a
// first run.
void WriteProfileString(const CString& section, const CString& key, const CString& value) {
  CRegistryKey sectionKey;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, win32::Wide(win32::ProfileSectionPath(section)), 0,
                      nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                      sectionKey.Receive(), nullptr) != ERROR_SUCCESS) {
    return;
  }
  const auto bytes = static_cast<DWORD>((value.View().size() + 1) * sizeof(char16_t));
  RegSetValueExW(sectionKey.Get(), win32::Wide(key), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(value.GetString()),  // NOLINT(*-reinterpret-cast)
                 bytes);
}

}  // namespace platform
