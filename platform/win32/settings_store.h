#pragma once
// Where the settings lie in the user's registry: under HKEY_CURRENT_USER, Software, the company
// given to SetRegistryKey, the program's name (its executable's name without the extension),
// then one key per section, holding text values (REG_SZ).

#include <windows.h>
// The names of the program's profile functions, which <windows.h> takes for its win.ini calls
// of old; those are not used here.
#undef GetProfileString
#undef WriteProfileString

#include <cstddef>  // std::size_t

#include "platform/settings_store.h"
#include "platform/win32/application_name.h"

namespace platform::win32 {

// The longest text that a setting is read as, in UTF-16 units: the longest path that Windows
// knows, which the file name of the last save cannot pass. A longer value, written by another
// hand, reads as missing rather than costing memory in proportion to its size.
inline constexpr std::size_t kLongestSetting = 32767;

// The section's key under HKEY_CURRENT_USER.
CString ProfileSectionPath(const CString& section);

}  // namespace platform::win32
