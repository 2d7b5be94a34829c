/*
 * Sorts a Windows error code into a platform-neutral cause, then hands that cause, the file's name
 * and the system's own words to the shared overload that composes the message.
 */
#include "platform/win32/file_write_failure.h"

#include <string>  // std::wstring

#include "base/win32/system_message.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// The system's words for `error` as the end of a sentence of the message, without their own
// full stop.
CString SystemWords(DWORD error) {
  std::wstring words = base::win32::SystemMessage(error);
  // Empty text passes through unchanged: ends_with is false for it, so pop_back is never reached
  // on an empty string.
  if (words.ends_with(L'.')) words.pop_back();
  return win32::FromWide(words.c_str(), words.size());
}

}  // namespace

FileWriteFailure ClassifyFileWriteFailure(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
      return FileWriteFailure::kAccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileWriteFailure::kDiskFull;
    case ERROR_PATH_NOT_FOUND:
      return FileWriteFailure::kFolderMissing;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    // WriteLatin1File passes this code itself when the target is an existing folder.
    case ERROR_DIRECTORY:
      return FileWriteFailure::kNameRefused;
    // Unlisted codes, such as ERROR_SHARING_VIOLATION, end here.
    default:
      return FileWriteFailure::kOther;
  }
}

CString DescribeFileWriteFailure(DWORD error, const CString& fileName) {
  return DescribeFileWriteFailure(ClassifyFileWriteFailure(error), fileName, SystemWords(error));
}

}  // namespace platform
