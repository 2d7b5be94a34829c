#include "cli/in_place.h"

#include <windows.h>

#include <string>  // std::to_wstring

#include "cli/batch_run.h"
#include "cli/file_layer.h"
#include "cli/win32/unique_handle.h"
#include "cli/win32/wide_text.h"

namespace batch {
namespace {

using base::Failure;
using base::Outcome;

std::string Cause() { return FailureText(static_cast<int>(GetLastError())); }

// The full path of `path`: the replacing needs it, and the temporary file then lands beside the
// file whatever the current folder.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;  // the opening then says what is wrong with it
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

// A new file beside `target`, named after it and this process; `temporary` gets its name.
UniqueHandle CreateBeside(const std::wstring& target, std::wstring& temporary) {
  for (unsigned attempt = 0;; ++attempt) {
    temporary = target + L".quorvel-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(attempt);
    UniqueHandle file(CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Valid() || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
}

// Writes the corrected text of `input` into the new file, with the old file's attributes and
// times of creation, and makes it durable.
Outcome<std::string> WriteCorrected(HANDLE input, HANDLE file, const std::wstring& temporary,
                                    const BY_HANDLE_FILE_INFORMATION& old) {
  const std::string name = Narrow(temporary);
  FdChunkSource source(input);
  Tally ignored;  // the first pass counted the sets
  FdOutput out(file);
  if (const auto fixed = FixInput(source, &out, ignored); fixed.Failed()) {
    return Failure("cannot read it: " + FailureText(fixed.Reason()));
  }
  if (!out.Flush()) return Failure("cannot write " + name + ": " + FailureText(out.Error()));
  FILE_BASIC_INFO basic{};
  basic.CreationTime.LowPart = old.ftCreationTime.dwLowDateTime;
  basic.CreationTime.HighPart = static_cast<LONG>(old.ftCreationTime.dwHighDateTime);
  basic.FileAttributes = old.dwFileAttributes;
  if (SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) == 0) {
    return Failure("cannot set the attributes of " + name + ": " + Cause());
  }
  if (FlushFileBuffers(file) == 0) return Failure("cannot write " + name + ": " + Cause());
  return {};
}

// The temporary file takes the place of the target in one step; ReplaceFileW keeps the target's
// security settings too. Where ReplaceFileW cannot work (some network shares), a move over the
// target does.
bool ReplaceWith(const std::wstring& target, const std::wstring& temporary) {
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr) != 0) {
    return true;
  }
  const DWORD error = GetLastError();
  if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_INVALID_PARAMETER &&
      error != ERROR_NOT_SUPPORTED) {
    return false;
  }
  return MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Writes the corrected text beside `target` and puts it in the target's place; the new file is
// removed again when that fails.
Outcome<std::string> Replace(const std::wstring& target, UniqueHandle& input,
                             const BY_HANDLE_FILE_INFORMATION& status) {
  std::wstring temporary;
  UniqueHandle file = CreateBeside(target, temporary);
  if (!file.Valid()) return Failure("cannot create a temporary file beside it: " + Cause());
  Outcome<std::string> replaced = WriteCorrected(input.Get(), file.Get(), temporary, status);
  if (!file.Close() && !replaced.Failed()) {
    replaced = Failure("cannot write " + Narrow(temporary) + ": " + Cause());
  }
  input.Close();
  if (!replaced.Failed() && !ReplaceWith(target, temporary)) {
    replaced = Failure("cannot replace it: " + Cause());
  }
  if (replaced.Failed()) DeleteFileW(temporary.c_str());
  return replaced;
}

}  // namespace

// The file is opened without write sharing, so that no other program changes it between the
// two passes; one that holds it open for writing makes the opening fail.
Outcome<std::string, InPlaceFix> FixInPlace(const std::string& path, Tally& tally, bool force) {
  const std::wstring target = FullPath(Widen(path));
  UniqueHandle input(CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!input.Valid()) return Failure("cannot open it: " + Cause());
  BY_HANDLE_FILE_INFORMATION status{};
  if (GetFileInformationByHandle(input.Get(), &status) == 0) {
    return Failure("cannot read it: " + Cause());
  }
  if (GetFileType(input.Get()) != FILE_TYPE_DISK) return Failure("it is not a regular file");

  FdChunkSource firstPass(input.Get());
  const Outcome<int, long long> fixed = FixInput(firstPass, nullptr, tally);
  if (fixed.Failed()) return Failure("cannot read it: " + FailureText(fixed.Reason()));
  InPlaceFix fix;
  if (fixed.Result() == 0) return fix;
  // Other hard links would keep the old text.
  fix.otherLinks = status.nNumberOfLinks - 1;
  if (fix.otherLinks > 0 && !force) return fix;
  if ((status.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return Failure("it is read-only");
  LARGE_INTEGER start{};
  if (SetFilePointerEx(input.Get(), start, nullptr, FILE_BEGIN) == 0) {
    return Failure("cannot read it again: " + Cause());
  }
  if (Outcome<std::string> replaced = Replace(target, input, status); replaced.Failed()) {
    return Failure(replaced.Reason());
  }
  fix.rewritten = true;
  return fix;
}

}  // namespace batch
