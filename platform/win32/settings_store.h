#pragma once
// The settings that outlive a run, in the user's registry: under HKEY_CURRENT_USER, Software,
// the company given to SetRegistryKey, the program's name (its executable's name without the
// extension), then one key per section, holding text values.

#include <windows.h>

#include "platform/cstring.h"

// The names of the program's profile functions, which <windows.h> takes for its win.ini calls
// of old; those are not used here.
#undef GetProfileString
#undef WriteProfileString

namespace platform::win32 {

// Names the company under which the settings are kept. Call it before any other function here.
void SetRegistryKey(const CString& company);

// The executable's file name without its folder and extension.
CString ApplicationName();

// The section's key under HKEY_CURRENT_USER.
CString ProfileSectionPath(const CString& section);

// The text stored under `section` and `key`, or `defaultValue` when there is none, when the
// key cannot be read, or when the value stored there is not a text (REG_SZ).
CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue);

// False when the value could not be stored.
bool WriteProfileString(const CString& section, const CString& key, const CString& value);

}  // namespace platform::win32
