#include "base/win32/file_replace.h"

#include <string>       // std::to_wstring
#include <string_view>  // std::wstring_view

namespace base::win32 {
namespace {

// A path that `ask` writes into a buffer of the size it is given: it returns the path's length,
// the size it needs where the buffer is too small, or 0 where it cannot; `otherwise` then.
template <typename Ask>
std::wstring AskedPath(Ask ask, const std::wstring& otherwise) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ask(path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return otherwise;
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);
  }
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  return AskedPath(
      [&path](wchar_t* buffer, DWORD size) {
        return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
      },
      path);
}

std::wstring FinalPath(HANDLE file, const std::wstring& opened) {
  std::wstring final = AskedPath(
      [file](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(file, buffer, size,
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
      },
      opened);
  // The answer comes as \\?\C:\...; messages name the temporary file beside it in the form users
  // know, wherever that form is short enough to open.
  constexpr std::wstring_view kLongForm = L"\\\\?\\";
  if (final.starts_with(kLongForm) && final.size() < kLongForm.size() + MAX_PATH &&
      final.size() > kLongForm.size() + 1 && final[kLongForm.size() + 1] == L':') {
    final.erase(0, kLongForm.size());
  }
  return final;
}

UniqueHandle CreateBeside(const std::wstring& target, std::wstring& temporary) {
  for (unsigned attempt = 0;; ++attempt) {
    temporary = target + L".quorvel-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(attempt);
    UniqueHandle file(CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid() || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

// ReplaceFileW keeps the target's security settings too. Where it cannot work (some network
// shares), or where there is no target to replace, a move over the target does.
bool ReplaceWith(const std::wstring& target, const std::wstring& temporary) {
  // A target that another program holds open without letting it be deleted cannot be replaced.
  // Said here, before ReplaceFileW tries: Wine's leaves a file of its own in the folder then.
  if (const UniqueHandle held(CreateFileW(target.c_str(), DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
      !held.Valid() && GetLastError() == ERROR_SHARING_VIOLATION) {
    return false;
  }
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr) != 0) {
    return true;
  }
  const DWORD error = GetLastError();
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_INVALID_PARAMETER &&
      error != ERROR_NOT_SUPPORTED && error != ERROR_FILE_NOT_FOUND) {
    return false;
  }
  return MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace base::win32
