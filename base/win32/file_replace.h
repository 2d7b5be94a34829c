#pragma once
// Rewriting a file whole on Windows: a new file written beside it, which then takes its place in
// one step, so that a failure at any point leaves the earlier file as it was.

#include <windows.h>

#include <string>  // std::wstring

#include "base/win32/unique_handle.h"

namespace base::win32 {

// The full path of `path`: the replacing needs it, and the new file then lands beside the file
// whatever the current folder. `path` itself where there is none; opening it then says why.
std::wstring FullPath(const std::wstring& path);

// The file that `file` was opened as, past any symbolic link, so that the file is rewritten and
// a link to it stays a link. `opened` where the system cannot say.
std::wstring FinalPath(HANDLE file, const std::wstring& opened);

// A new file beside `target`, named after it and this process, open to write and read;
// `temporary` gets its name. Invalid where the folder refuses it, GetLastError saying why.
UniqueHandle CreateBeside(const std::wstring& target, std::wstring& temporary);

// Puts the complete file `temporary` in the place of `target` in one step, keeping the target's
// security settings; a target that does not exist yet is simply moved into place. False with
// GetLastError's reason where it could not, `target` then as it was.
bool ReplaceWith(const std::wstring& target, const std::wstring& temporary);

}  // namespace base::win32
