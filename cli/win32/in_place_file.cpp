#include "cli/in_place_file.h"

#include <windows.h>

#include "base/win32/file_replace.h"
#include "base/win32/unique_handle.h"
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

// Gives the new file the old one's attributes and time of creation, and makes it durable.
Outcome<std::string> KeepAttributes(HANDLE file, const BY_HANDLE_FILE_INFORMATION& old) {
  FILE_BASIC_INFO basic{};
  basic.CreationTime.LowPart = old.ftCreationTime.dwLowDateTime;
  basic.CreationTime.HighPart = static_cast<LONG>(old.ftCreationTime.dwHighDateTime);
  basic.FileAttributes = old.dwFileAttributes;
  if (SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) == 0) {
    return Failure("cannot keep its attributes: " + Cause());
  }
  if (FlushFileBuffers(file) == 0) {
    return Failure("cannot write a temporary file beside it: " + Cause());
  }
  return {};
}

}  // namespace

struct InPlaceFile::State {
  std::wstring target;  // the file's full path, past any symbolic link
  UniqueHandle input;
  BY_HANDLE_FILE_INFORMATION status{};
};

InPlaceFile::InPlaceFile() : m_state(std::make_unique<State>()) {}
InPlaceFile::~InPlaceFile() = default;

// The file is opened without write sharing, so that no other program changes it between the
// two readings; one that holds it open for writing makes the opening fail.
Outcome<std::string> InPlaceFile::Open(const std::string& path) {
  const std::wstring named = FullPath(Widen(path));
  m_state->input.Reset(CreateFileW(named.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!m_state->input.Valid()) return Failure("cannot open it: " + Cause());
  m_state->target = FinalPath(m_state->input.Get(), named);
  if (GetFileInformationByHandle(m_state->input.Get(), &m_state->status) == 0) {
    return Failure("cannot read it: " + Cause());
  }
  if (GetFileType(m_state->input.Get()) != FILE_TYPE_DISK) {
    return Failure("it is not a regular file");
  }
  return {};
}

FileHandle InPlaceFile::Input() const { return m_state->input.Get(); }

unsigned long long InPlaceFile::OtherLinks() const { return m_state->status.nNumberOfLinks - 1; }

Outcome<std::string> InPlaceFile::MayChange() const {
  if ((m_state->status.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Failure("it is read-only");
  }
  return {};
}

Outcome<std::string> InPlaceFile::Rewind() {
  LARGE_INTEGER start{};
  if (SetFilePointerEx(m_state->input.Get(), start, nullptr, FILE_BEGIN) == 0) {
    return Failure("cannot read it again: " + Cause());
  }
  return {};
}

// The file must be closed before the new one can take its place, as it is open without sharing.
Outcome<std::string> InPlaceFile::Replace(
    const std::function<Outcome<std::string>(Output&)>& write) {
  std::wstring temporary;
  UniqueHandle file = CreateBeside(m_state->target, temporary);
  if (!file.Valid()) return Failure("cannot create a temporary file beside it: " + Cause());
  Outcome<std::string> replaced = [&]() -> Outcome<std::string> {
    FdOutput out(file.Get());
    if (Outcome<std::string> written = write(out); written.Failed()) return written;
    if (!out.Flush()) {
      return Failure("cannot write a temporary file beside it: " + FailureText(out.Error()));
    }
    return KeepAttributes(file.Get(), m_state->status);
  }();
  if (!file.Close() && !replaced.Failed()) {
    replaced = Failure("cannot write a temporary file beside it: " + Cause());
  }
  m_state->input.Close();
  if (!replaced.Failed() && !ReplaceWith(m_state->target, temporary)) {
    replaced = Failure("cannot replace it: " + Cause());
  }
  if (replaced.Failed()) DeleteFileW(temporary.c_str());
  return replaced;
}

}  // namespace checker
