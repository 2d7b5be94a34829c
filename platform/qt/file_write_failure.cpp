/*
 * Finds the cause of a failed file step, first from the error number and then from Qt's device
 * error, and words it through the CString overload.
 */
#include "platform/qt/file_write_failure.h"

#include <cerrno>  // EACCES, ENOSPC, ...

#include "platform/qt/qt_text.h"

namespace platform {

FileWriteFailure ClassifyFileWriteFailure(int errorNumber, QFileDevice::FileError deviceError) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return FileWriteFailure::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileWriteFailure::kDiskFull;
    case ENOENT:
    case ENOTDIR:
      return FileWriteFailure::kFolderMissing;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case EISDIR:
      return FileWriteFailure::kNameRefused;
    default:
      break;
  }
  // Reached with an error number of 0, as when Qt fails without a system call failing, and with
  // unlisted numbers such as EIO.
  switch (deviceError) {
    case QFileDevice::PermissionsError:
      return FileWriteFailure::kAccessDenied;
    case QFileDevice::ResourceError:
      return FileWriteFailure::kDiskFull;
    default:
      return FileWriteFailure::kOther;
  }
}

QString DescribeFileWriteFailure(FileWriteFailure failure, const QString& fileName,
                                 const QString& detail) {
  // The converted arguments pick the CString overload, so this call does not recurse.
  return ToQString(DescribeFileWriteFailure(failure, FromQString(fileName), FromQString(detail)));
}

}  // namespace platform
