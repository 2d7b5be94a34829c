#include "cli/in_place.h"

#include <windows.h>

#include "base/win32/file_replace.h"
#include "base/win32/unique_handle.h"
#include "cli/file_layer.h"
#include "cli/input_run.h"
#include "cli/win32/wide_text.h"

namespace checker {
namespace {

using base::Failure;
using base::Outcome;
using base::win32::CreateBeside;
using base::win32::FinalPath;
using base::win32::FullPath;
using base::win32::ReplaceWith;
using base::win32::UniqueHandle;

std::string Cause() { return FailureText(static_cast<int>(GetLastError())); }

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
  const std::wstring named = FullPath(Widen(path));
  UniqueHandle input(CreateFileW(named.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!input.Valid()) return Failure("cannot open it: " + Cause());
  const std::wstring target = FinalPath(input.Get(), named);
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

}  // namespace checker
