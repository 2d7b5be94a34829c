#pragma once
// Why a file could not be written, in the words a user expects: one set of sentences for every
// backend, each of which tells its system's causes apart.

#include <string_view>  // std::u16string_view

#include "platform/cstring.h"

namespace platform {

enum class FileWriteFailure {
  kAccessDenied,
  kDiskFull,
  kFolderMissing,
  kNameRefused,
  kBeyondLatin1,
  kOther,
};

// The message for a failure: names the file (`fileName`, with no folder) and the cause.
// `detail` is the character that cannot be stored for kBeyondLatin1 and the system's own
// description for kOther; the other causes need none.
CString DescribeFileWriteFailure(FileWriteFailure failure, const CString& fileName,
                                 const CString& detail = {});

// The first character of `text` that ISO 8859-1 has no byte for: a character beyond the basic
// plane whole, a lone surrogate alone. Empty where every character has its byte.
CString FirstBeyondLatin1(std::u16string_view text);

}  // namespace platform
