#pragma once
// Owns a file HANDLE: closes it when it goes out of scope.

#include <windows.h>

#include "base/unique_any.h"

namespace base::win32 {

struct FileHandleTraits {
  using Handle = HANDLE;
  static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
  static bool IsValid(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
  static bool Close(HANDLE handle) { return CloseHandle(handle) != 0; }
};

using UniqueHandle = UniqueAny<FileHandleTraits>;

}  // namespace base::win32
