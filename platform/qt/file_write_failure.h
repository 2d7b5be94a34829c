#pragma once
// Why a file could not be written, in the words a user expects.

#include <QFileDevice>
#include <QString>

namespace platform {

enum class FileWriteFailure {
  kAccessDenied,
  kDiskFull,
  kFolderMissing,
  kNameRefused,
  kBeyondLatin1,
  kOther,
};

// The cause of a failed open or commit, from the system's error number where it tells one and
// from the file device's error otherwise.
FileWriteFailure ClassifyFileWriteFailure(int errorNumber, QFileDevice::FileError deviceError);

// The message for a failure: names the file (`fileName`, with no folder) and the cause.
// `detail` is the character that cannot be stored for kBeyondLatin1 and the system's own
// description for kOther; the other causes need none.
QString DescribeFileWriteFailure(FileWriteFailure failure, const QString& fileName,
                                 const QString& detail = {});

}  // namespace platform
