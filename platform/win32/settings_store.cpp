#include "platform/win32/settings_store.h"

#include <windows.h>

#include <optional>  // std::optional
#include <string>    // std::wstring

#include "platform/win32/wide_text.h"

namespace platform::win32 {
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
  HKEY Get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

std::optional<CString> ReadText(const CString& path, const CString& name) {
  // The value may change between asking for its size and reading it: ask again then.
  for (;;) {
    DWORD bytes = 0;
    LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, Wide(path), Wide(name), RRF_RT_REG_SZ, nullptr,
                                  nullptr, &bytes);
    if (status != ERROR_SUCCESS) return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    status = RegGetValueW(HKEY_CURRENT_USER, Wide(path), Wide(name), RRF_RT_REG_SZ, nullptr,
                          text.data(), &bytes);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return std::nullopt;
    // RegGetValueW counts the terminating zero that it guarantees.
    const std::size_t length = wcsnlen(text.c_str(), bytes / sizeof(wchar_t));
    return FromWide(text.c_str(), length);
  }
}

}  // namespace

void SetRegistryKey(const CString& company) { Company() = company; }

CString ApplicationName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t folderEnd = path.find_last_of(L"\\/");
  const std::size_t nameStart = folderEnd == std::wstring::npos ? 0 : folderEnd + 1;
  std::size_t nameEnd = path.rfind(L'.');
  if (nameEnd == std::wstring::npos || nameEnd < nameStart) nameEnd = path.size();
  return FromWide(path.c_str() + nameStart, nameEnd - nameStart);
}

CString ProfileSectionPath(const CString& section) {
  return CString(u"Software\\") + Company() + u"\\" + ApplicationName() + u"\\" + section;
}

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
  return ReadText(ProfileSectionPath(section), key).value_or(defaultValue);
}

bool WriteProfileString(const CString& section, const CString& key, const CString& value) {
  CRegistryKey sectionKey;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(section)), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, sectionKey.Receive(),
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const auto bytes = static_cast<DWORD>((value.View().size() + 1) * sizeof(char16_t));
  return RegSetValueExW(
             sectionKey.Get(), Wide(key), 0, REG_SZ,
             reinterpret_cast<const BYTE*>(value.GetString()),  // NOLINT(*-reinterpret-cast)
             bytes) == ERROR_SUCCESS;
}

}  // namespace platform::win32
