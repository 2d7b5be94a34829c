#pragma once
// The program's name as Windows programs take it: the name of the executable that runs.

#include "platform/cstring.h"

namespace platform::win32 {

// The executable's file name without its folder and extension.
CString ApplicationName();

}  // namespace platform::win32
