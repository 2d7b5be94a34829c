#include "platform/qt/file_write_failure.h"

#include <cerrno>  // EACCES, ENOSPC, ...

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
  switch (failure) {
    case FileWriteFailure::kAccessDenied:
      return QStringLiteral("Access to the file %1 was denied.").arg(fileName);
    case FileWriteFailure::kDiskFull:
      return QStringLiteral("There is not enough space on the disk to write %1.").arg(fileName);
    case FileWriteFailure::kFolderMissing:
      return QStringLiteral("The folder for the file %1 does not exist.").arg(fileName);
    case FileWriteFailure::kNameRefused:
      return QStringLiteral("The file system does not accept the name %1.").arg(fileName);
    case FileWriteFailure::kBeyondLatin1:
      return QStringLiteral(
                 "The file %1 was not written: the character \"%2\" cannot be stored in "
                 "ISO 8859-1.")
          .arg(fileName, detail);
    case FileWriteFailure::kOther:
      break;
  }
  return QStringLiteral("The file %1 could not be written: %2.").arg(fileName, detail);
}

}  // namespace platform
