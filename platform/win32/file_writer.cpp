#include "platform/file_writer.h"

#include <windows.h>

#include <optional>     // std::optional
#include <string>       // std::string, std::wstring
#include <string_view>  // std::u16string_view, std::wstring_view
#include <utility>      // std::move

#include "base/win32/file_replace.h"
#include "base/win32/unique_handle.h"
#include "platform/win32/file_write_failure.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

using base::win32::UniqueHandle;

base::Failure<FileWriteError> StepFailure(FileWriteStep step, DWORD error,
                                          const CString& fileName) {
  return base::Failure(FileWriteError{DescribeFileWriteFailure(error, fileName), step});
}

// The name of the file that `path` ends in, as the messages show it.
CString FileNameOf(const CString& path) {
  const std::u16string_view whole = path.View();
  const std::size_t folderEnd = whole.find_last_of(u"\\/");
  return CString(folderEnd == std::u16string_view::npos ? whole : whole.substr(folderEnd + 1));
}

// One byte per character; every character has been checked to have one.
std::string Latin1Bytes(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  for (std::size_t at = 0; at < text.size(); ++at) bytes[at] = static_cast<char>(text[at]);
  return bytes;
}

// The file that the text replaces: the full path, and past a symbolic link to an existing file
// the file it names, which is then written while the link stays a link.
std::wstring TargetPath(const CString& path) {
  const std::wstring full = base::win32::FullPath(std::wstring(win32::Wide(path)));
  const UniqueHandle existing(CreateFileW(
      full.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return existing.Valid() ? base::win32::FinalPath(existing.Get(), full) : full;
}

// Writes all of `bytes` and makes them durable; false with GetLastError's reason otherwise.
bool WriteDurably(HANDLE file, const std::string& bytes) {
  std::string_view rest(bytes);
  while (!rest.empty()) {
    DWORD written = 0;
    if (WriteFile(file, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) == 0) {
      return false;
    }
    rest.remove_prefix(written);
  }
  return FlushFileBuffers(file) != 0;
}

// Writes over an earlier file in a folder that refuses a new file beside it, as an editor saves
// there; nothing where that file cannot be opened to write, so that the folder's refusal is what
// the user hears of.
std::optional<base::Outcome<FileWriteError>> WriteInPlace(const std::wstring& target,
                                                          const std::string& bytes,
                                                          const CString& fileName) {
  UniqueHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  if (!WriteDurably(file.Get(), bytes) || !file.Close()) {
    return StepFailure(FileWriteStep::kWrite, GetLastError(), fileName);
  }
  return base::Outcome<FileWriteError>{};
}

}  // namespace

base::Outcome<FileWriteError> WriteLatin1File(const CString& path, const CString& text) {
  const CString fileName = FileNameOf(path);
  if (const CString beyond = FirstBeyondLatin1(text.View()); !beyond.IsEmpty()) {
    return base::Failure(
        FileWriteError{DescribeFileWriteFailure(FileWriteFailure::kBeyondLatin1, fileName, beyond),
                       FileWriteStep::kWrite});
  }
  const std::string bytes = Latin1Bytes(text.View());
  const std::wstring target = TargetPath(path);
  if (const DWORD attributes = GetFileAttributesW(target.c_str());
      attributes != INVALID_FILE_ATTRIBUTES) {
    // A folder by that name is no file to write.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return StepFailure(FileWriteStep::kOpen, ERROR_DIRECTORY, fileName);
    }
    // A read-only file stays as it is, as Windows keeps it from being deleted or written.
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      return StepFailure(FileWriteStep::kOpen, ERROR_ACCESS_DENIED, fileName);
    }
  }
  std::wstring temporary;
  UniqueHandle file = base::win32::CreateBeside(target, temporary);
  if (!file.Valid()) {
    const DWORD refusal = GetLastError();
    if (refusal == ERROR_ACCESS_DENIED) {
      if (auto written = WriteInPlace(target, bytes, fileName)) return std::move(*written);
    }
    return StepFailure(FileWriteStep::kOpen, refusal, fileName);
  }
  if (!WriteDurably(file.Get(), bytes) || !file.Close() ||
      !base::win32::ReplaceWith(target, temporary)) {
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    return StepFailure(FileWriteStep::kWrite, error, fileName);
  }
  return {};
}

}  // namespace platform
