#pragma once
// Windows' own words for a failure, as GetLastError reports it.

#include <windows.h>

#include <string>  // std::wstring

namespace base::win32 {

// The system's description of `error`, without its line end; "error N" where the system has
// none.
std::wstring SystemMessage(DWORD error);

}  // namespace base::win32
