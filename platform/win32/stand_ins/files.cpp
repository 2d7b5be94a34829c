/*
 * Refuses each Latin-1 save with a failure at the open step, touching no file and reading neither
 * argument.
 */
#include "platform/file_writer.h"

namespace platform {

base::Outcome<FileWriteError> WriteLatin1File(const CString& /*path*/, const CString& /*text*/) {
  return base::Failure(FileWriteError{CString(u"not written"), FileWriteStep::kOpen});
}

}  // namespace platform
