/*
 * Writes files through platform::WriteLatin1File into a temporary folder and checks both the bytes
 * on disk and the message given for a failure. Each test function, and each data row, gets a fresh
 * folder from init, and cleanup then looks there for leftover temporary files. WriteMessage turns
 * the result into a string that is empty on success, while WriteRaw and ReadAll go around the
 * writer to set up and inspect files. The last two test pairs touch no file: they check how an
 * error code becomes a FileWriteFailure and how that becomes a sentence.
 */
#include "platform/file_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>  // EACCES, ENOSPC, ...
#include <memory>  // std::unique_ptr

#include "platform/qt/file_write_failure.h"
#include "platform/qt/qt_text.h"
#include "tests/support/ao91_set.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unwritable_folder.h"

using platform::FileWriteFailure;

namespace {

// The added break ends the last line too, so every line of the file closes with CR LF.
const QString kAo91 = QString::fromStdString(test_support::Ao91Text("preAO-91", "\r\n") + "\r\n");

// Set on a file inside an unwritable folder, so that only the folder's permissions stand in the
// writer's way.
constexpr QFile::Permissions kEveryoneMayWrite = QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ReadGroup | QFile::WriteGroup |
                                                 QFile::ReadOther | QFile::WriteOther;

// The marker keeps a file that cannot be opened apart from an empty one, which the empty-text row
// expects.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// What the writer says of the write: nothing when it wrote the file.
QString WriteMessage(const QString& path, const QString& text) {
  const auto written =
      platform::WriteLatin1File(platform::FromQString(path), platform::FromQString(text));
  // The reason is read only after Failed() has said that there is one.
  return written.Failed() ? platform::ToQString(written.Reason().message) : QString();
}

// Opening with WriteOnly truncates an existing file. A failed QVERIFY or QCOMPARE here returns
// from this helper only; the calling test is marked as failed but runs on.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class FileWriterTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row. Assigning the new folder
  // destroys the previous QTemporaryDir, which removes its directory and contents.
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }
  void cleanup() {
    // Whatever happened, no temporary file of the writer may remain.
    const QStringList left = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // A finished file ends in ".txt", so a further dot after it marks a temporary name such as
    // pre98001.txt.abc.
    for (const QString& name : left) QVERIFY2(!name.contains(".txt."), qPrintable(name));
  }

  void writesExactBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("AO-91 set: 152 bytes, CR LF kept") << kAo91 << kAo91.toLatin1();
    QTest::newRow("Latin-1 letter is one byte")
        << QStringLiteral("pre\u00e9t\u00e9\r\n") << QByteArray("pre\xe9t\xe9\r\n");
    QTest::newRow("no-break space is one byte")
        << QStringLiteral("1\u00a0 \r\n") << QByteArray("1\xa0 \r\n");
    QTest::newRow("empty text gives an empty file") << QString() << QByteArray();
  }
  void writesExactBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QString path = m_folder->filePath("preAO-91.txt");
    QCOMPARE(WriteMessage(path, text), QString());
    QCOMPARE(ReadAll(path), bytes);
  }

  void ao91IsOneHundredFiftyTwoBytes() {
    const QString path = m_folder->filePath("preAO-91.txt");
    QCOMPARE(WriteMessage(path, kAo91), QString());
    QCOMPARE(QFileInfo(path).size(), 152);
  }

  void replacesALongerFileWhole() {
    const QString path = m_folder->filePath("pre98001.txt");
    // The old file is longer than the 7 new bytes, so without truncation or replacement 493 old
    // bytes would remain at the end.
    WriteRaw(path, QByteArray(500, 'x'));
    QCOMPARE(WriteMessage(path, QStringLiteral("short\r\n")), QString());
    QCOMPARE(ReadAll(path), QByteArray("short\r\n"));
  }

  void refusesCharacterBeyondLatin1_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("Cyrillic letter in the name line")
        << QStringLiteral("pre\u0416AR\r\n1 x\r\n")
        << QStringLiteral(
               "The file pre98001.txt was not written: the character \"\u0416\" cannot be stored "
               "in ISO 8859-1.");
    // This character is two UTF-16 units, and the message must quote the pair, not half of it.
    QTest::newRow("character beyond the basic plane is shown whole")
        << QStringLiteral("pre\U0001F6F0\r\n")
        << QStringLiteral(
               "The file pre98001.txt was not written: the character \"\U0001F6F0\" cannot be "
               "stored in ISO 8859-1.");
  }
  // The refusal is tried twice: without a file, where not even an empty one may appear, and over
  // an earlier file, whose bytes must stay. Both need the text to be checked before the target is
  // touched.
  void refusesCharacterBeyondLatin1() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QString path = m_folder->filePath("pre98001.txt");
    QCOMPARE(WriteMessage(path, text), message);
    QVERIFY(!QFile::exists(path));
    WriteRaw(path, "earlier");
    QCOMPARE(WriteMessage(path, text), message);
    QCOMPARE(ReadAll(path), QByteArray("earlier"));
  }

  void unwritableFolderKeepsTheEarlierFile() {
    const QString path = m_folder->filePath("pre98001.txt");
    WriteRaw(path, "earlier");
    // Declared outside the block so that it outlives the guard. The guard is destroyed at the
    // closing brace, before the checks read the folder.
    QString message;
    {
      const ScopedUnwritableFolder unwritable(m_folder->path());
      message = WriteMessage(path, kAo91);
    }
    QCOMPARE(message, QStringLiteral("Access to the file pre98001.txt was denied."));
    QCOMPARE(ReadAll(path), QByteArray("earlier"));
    // The earlier file is the only one left, so the failed attempt added nothing beside it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 1);
  }

  void unwritableFolderCreatesNoFile() {
    const QString path = m_folder->filePath("pre98001.txt");
    QString message;
    {
      const ScopedUnwritableFolder unwritable(m_folder->path());
      message = WriteMessage(path, kAo91);
    }
    QCOMPARE(message, QStringLiteral("Access to the file pre98001.txt was denied."));
    QVERIFY(QDir(m_folder->path()).isEmpty());
  }

  // A folder where no new file may be made: an earlier file that the user may write is written
  // over in place, and nothing else appears beside it.
  void writableFileInUnwritableFolderIsWrittenOver() {
    const QString path = m_folder->filePath("preAO-91.txt");
    // 500 bytes are more than the 152 to be written, so writing in place must also cut off the old
    // tail.
    WriteRaw(path, QByteArray(500, 'x'));
    QVERIFY(QFile::setPermissions(path, kEveryoneMayWrite));
    QString message;
    {
      const ScopedUnwritableFolder unwritable(m_folder->path());
      message = WriteMessage(path, kAo91);
    }
    QCOMPARE(message, QString());
    QCOMPARE(ReadAll(path), kAo91.toLatin1());
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("preAO-91.txt")});
  }

  // Written over in place, a failed write leaves the file with the bytes written before it:
  // the file is not deleted with the save's temporary state.
  void failedWriteInPlaceKeepsWhatWasWritten() {
    const QString path = m_folder->filePath("preAO-91.txt");
    WriteRaw(path, "earlier");
    QVERIFY(QFile::setPermissions(path, kEveryoneMayWrite));
    QString message;
    {
      const ScopedUnwritableFolder unwritable(m_folder->path());
      // The limit starts after WriteRaw, so only the writer's own output meets it. It is destroyed
      // before the folder guard, in reverse order of declaration.
      const ScopedFileSizeLimit limit;
      message = WriteMessage(path, kAo91);
    }
    // Running into the file size limit is reported in the same words as a full disk.
    QCOMPARE(message,
             QStringLiteral("There is not enough space on the disk to write preAO-91.txt."));
    // The file holds exactly the first kLimitBytes of the new text and nothing of "earlier", so
    // the old content is already lost when the write fails. The limit must not exceed the 152
    // bytes of kAo91, or first() would be out of range.
    QCOMPARE(ReadAll(path), kAo91.toLatin1().first(ScopedFileSizeLimit::kLimitBytes));
  }

  // The message gives the file name without its folder, and the final check shows that the writer
  // does not create "gone" itself.
  void missingFolder() {
    const QString path = m_folder->filePath("gone/pre98001.txt");
    QCOMPARE(WriteMessage(path, kAo91),
             QStringLiteral("The folder for the file pre98001.txt does not exist."));
    QVERIFY(QDir(m_folder->path()).isEmpty());
  }

  void nameTheFileSystemRefuses() {
    // The name has 3 + 300 + 4 = 307 characters, above the 255 that common file systems allow for
    // one name.
    const QString name = QStringLiteral("pre%1.txt").arg(QString(300, u'x'));
    QCOMPARE(WriteMessage(m_folder->filePath(name), kAo91),
             QStringLiteral("The file system does not accept the name %1.").arg(name));
    QVERIFY(QDir(m_folder->path()).isEmpty());
  }

  // Several rows share OpenError but differ in the result, so the device's code alone cannot
  // decide; the error number must. The rows with error number 0 show the device's code deciding
  // instead.
  void classifiesTheCause_data() {
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QFileDevice::FileError>("deviceError");
    QTest::addColumn<FileWriteFailure>("failure");
    QTest::newRow("permission denied")
        << EACCES << QFileDevice::OpenError << FileWriteFailure::kAccessDenied;
    QTest::newRow("read-only file system")
        << EROFS << QFileDevice::OpenError << FileWriteFailure::kAccessDenied;
    QTest::newRow("disk full") << ENOSPC << QFileDevice::WriteError << FileWriteFailure::kDiskFull;
    QTest::newRow("quota exceeded")
        << EDQUOT << QFileDevice::WriteError << FileWriteFailure::kDiskFull;
    QTest::newRow("folder missing")
        << ENOENT << QFileDevice::OpenError << FileWriteFailure::kFolderMissing;
    QTest::newRow("name too long")
        << ENAMETOOLONG << QFileDevice::OpenError << FileWriteFailure::kNameRefused;
    QTest::newRow("name is a folder")
        << EISDIR << QFileDevice::OpenError << FileWriteFailure::kNameRefused;
    QTest::newRow("no error number, device says full")
        << 0 << QFileDevice::ResourceError << FileWriteFailure::kDiskFull;
    QTest::newRow("no error number, device says permissions")
        << 0 << QFileDevice::PermissionsError << FileWriteFailure::kAccessDenied;
    // EIO has no class of its own, and the general WriteError does not turn it into a full disk.
    QTest::newRow("unknown cause") << EIO << QFileDevice::WriteError << FileWriteFailure::kOther;
  }
  void classifiesTheCause() {
    QFETCH(int, errorNumber);
    QFETCH(QFileDevice::FileError, deviceError);
    QFETCH(FileWriteFailure, failure);
    QCOMPARE(platform::ClassifyFileWriteFailure(errorNumber, deviceError), failure);
  }

  void describesTheCause_data() {
    QTest::addColumn<FileWriteFailure>("failure");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("message");
    QTest::newRow("access") << FileWriteFailure::kAccessDenied << QString()
                            << QStringLiteral("Access to the file pre98001.txt was denied.");
    QTest::newRow("disk full")
        << FileWriteFailure::kDiskFull << QString()
        << QStringLiteral("There is not enough space on the disk to write pre98001.txt.");
    // The detail comes without a full stop; the message adds it. The other rows pass an empty
    // detail, since their sentences do not use one.
    QTest::newRow("other cause names the system's words")
        << FileWriteFailure::kOther << QStringLiteral("Input/output error")
        << QStringLiteral("The file pre98001.txt could not be written: Input/output error.");
  }
  void describesTheCause() {
    QFETCH(FileWriteFailure, failure);
    QFETCH(QString, detail);
    QFETCH(QString, message);
    QCOMPARE(platform::DescribeFileWriteFailure(failure, QStringLiteral("pre98001.txt"), detail),
             message);
  }

 private:
  // Replaced by init for every run; the last folder is removed when the test object is destroyed.
  std::unique_ptr<QTemporaryDir> m_folder;
};

// The guiless main creates only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(FileWriterTest)
#include "file_writer_test.moc"
