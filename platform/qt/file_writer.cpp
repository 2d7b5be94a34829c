#include "platform/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>  // errno

#include "platform/qt/file_write_failure.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// The failure of the step that just failed; errno was cleared before the step began.
base::Failure<FileWriteError> DescribeStepFailure(FileWriteStep step, const QSaveFile& file,
                                                  const QString& fileName) {
  const int errorNumber = errno;
  const FileWriteFailure failure = ClassifyFileWriteFailure(errorNumber, file.error());
  return base::Failure(FileWriteError{
      FromQString(DescribeFileWriteFailure(failure, fileName, file.errorString())), step});
}

base::Outcome<FileWriteError> WriteLatin1QFile(const QString& path, const QString& text) {
  const QFileInfo target(path);
  const QString fileName = target.fileName();
  if (const CString beyond = FirstBeyondLatin1(FromQString(text).View()); !beyond.IsEmpty()) {
    return base::Failure(FileWriteError{
        DescribeFileWriteFailure(FileWriteFailure::kBeyondLatin1, FromQString(fileName), beyond),
        FileWriteStep::kWrite});
  }
  // A working folder deleted while the program runs has no path any more, and the system still
  // lets the program stand in it.
  const QDir folder = target.absoluteDir();
  if (!folder.isAbsolute() || !folder.exists()) {
    return base::Failure(FileWriteError{
        FromQString(DescribeFileWriteFailure(FileWriteFailure::kFolderMissing, fileName)),
        FileWriteStep::kOpen});
  }
  QSaveFile file(path);
  // In a folder where no new file may be made, an existing file that the user may write is
  // written over in place, as any editor saves it there; the atomic save stays the rule wherever
  // a temporary file can be made.
  file.setDirectWriteFallback(true);
  errno = 0;
  // Unbuffered, a write that fails fails here: a buffered one would fail only as the file is
  // closed, where the save file does not see it and would put the short file in place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return DescribeStepFailure(FileWriteStep::kOpen, file, fileName);
  }
  const QByteArray bytes = text.toLatin1();
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    base::Failure<FileWriteError> failure =
        DescribeStepFailure(FileWriteStep::kWrite, file, fileName);
    // Ends the save without putting anything in place: after a short write the save file may
    // hold no error of its own, and its commit would rename the short file over the earlier one.
    // A file written over in place is closed with what it holds: destroyed unfinished, the save
    // file would try to delete it, and only the folder's refusal of new files stops that.
    file.cancelWriting();
    static_cast<void>(file.commit());
    return failure;
  }
  errno = 0;
  if (!file.commit()) return DescribeStepFailure(FileWriteStep::kWrite, file, fileName);
  return {};
}

}  // namespace

base::Outcome<FileWriteError> WriteLatin1File(const CString& path, const CString& text) {
  return WriteLatin1QFile(ToQString(path), ToQString(text));
}

}  // namespace platform
