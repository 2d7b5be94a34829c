#pragma once
// Why a file could not be written, as Qt and the system tell it.

#include <QFileDevice>
#include <QString>

#include "platform/file_write_failure.h"

namespace platform {

// The cause of a failed open or commit, from the system's error number where it tells one and
// from the file device's error otherwise.
FileWriteFailure ClassifyFileWriteFailure(int errorNumber, QFileDevice::FileError deviceError);

// DescribeFileWriteFailure for Qt's texts.
QString DescribeFileWriteFailure(FileWriteFailure failure, const QString& fileName,
                                 const QString& detail = {});

}  // namespace platform
