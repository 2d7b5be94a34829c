#pragma once
// Writing a text file whole or not at all.

#include "base/outcome.h"
#include "platform/cstring.h"

namespace platform {

// The step of a write that failed: the file could not be made, or its text could not be put
// into it (a character that ISO 8859-1 has no byte for is such a text).
enum class FileWriteStep { kOpen, kWrite };

struct FileWriteError {
  CString message;  // the failure in the user's words
  FileWriteStep failedStep = FileWriteStep::kOpen;
};

// Writes `text` to the file at `path`, one byte per character in ISO 8859-1, with nothing added.
// The bytes go to a temporary file in the same folder, which takes the place of any earlier file
// only once it is complete, so a failure leaves that earlier file as it was and no partial file
// behind. Where the folder lets no new file be made, an earlier file that may be written is
// written over in place instead; a failure then leaves it with the bytes written before it. A
// character beyond ISO 8859-1 is refused before anything is written.
base::Outcome<FileWriteError> WriteLatin1File(const CString& path, const CString& text);

}  // namespace platform
