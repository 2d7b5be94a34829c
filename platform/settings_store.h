#pragma once
// The settings that outlive a run, kept per user: under the company given to SetRegistryKey
// and the program's name (its executable's name), in sections of named text values. On
// Windows they are in the registry, elsewhere in the user's configuration folder.

#include "platform/cstring.h"

namespace platform {

// Names the company under which the settings are kept. Call it before any other function here.
void SetRegistryKey(const CString& company);

// The text stored under `section` and `key`, or `defaultValue` when there is none, when the
// store cannot be read, or when the value stored there is not a text. A value written by hand
// without quotes reads back as written, commas and all.
CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue);

void WriteProfileString(const CString& section, const CString& key, const CString& value);

}  // namespace platform
