#include "platform/win32/application_name.h"

#include <windows.h>

#include <string>  // std::wstring

#include "platform/win32/wide_text.h"

namespace platform::win32 {

CString ApplicationName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means that the path was cut short, so the buffer doubles
    // and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t folderEnd = path.find_last_of(L"\\/");
  const std::size_t nameStart = folderEnd == std::wstring::npos ? 0 : folderEnd + 1;
  std::size_t nameEnd = path.rfind(L'.');
  // A dot in a folder name is no extension: in C:\app.v2\tool the dot at 6 lies before nameStart
  // 10, so "tool" stays whole.
  if (nameEnd == std::wstring::npos || nameEnd < nameStart) nameEnd = path.size();
  return FromWide(path.c_str() + nameStart, nameEnd - nameStart);
}

}  // namespace platform::win32
