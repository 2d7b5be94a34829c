// "save TLE to file" where the working folder refuses the file: read-only, read-only file system,
// deleted after start, full, or a file size limit. Each time the user is told which file and
// why, no partial file is left, an earlier file of that name keeps its bytes, and neither
// "saved to:" nor "LastSat" moves on.
#include <sys/mount.h>  // mount, umount2

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <cstring>  // std::strerror

#include "tests/dialog/button_test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unwritable_folder.h"

Q_DECLARE_METATYPE(platform::MessageIcon)

namespace {

enum class Fault { kReadOnlyFolder, kReadOnlyFileSystem, kFolderDeleted, kDiskFull, kSizeLimit };

// A small file system of its own over `folder`, for as long as the object lives. Mounting needs
// root and a system that lets the tests mount; Refusal() says why it did not.
class ScopedSmallFileSystem {
 public:
  explicit ScopedSmallFileSystem(const QString& folder) : m_folder(folder.toLocal8Bit()) {
    if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0) {
      m_refusal = QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  ~ScopedSmallFileSystem() {
    if (m_refusal.isEmpty()) ::umount2(m_folder.constData(), MNT_DETACH);
  }
  ScopedSmallFileSystem(const ScopedSmallFileSystem&) = delete;
  ScopedSmallFileSystem& operator=(const ScopedSmallFileSystem&) = delete;

  [[nodiscard]] QString Refusal() const { return m_refusal; }
  [[nodiscard]] bool MakeReadOnly() const {
    return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Fills the file system to its last byte.
  void Fill() const {
    QFile filler(QString::fromLocal8Bit(m_folder) + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
  }

 private:
  QByteArray m_folder;
  QString m_refusal;
};

}  // namespace

class SaveFaultsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void refusedSaveKeepsEverything_data();
  void refusedSaveKeepsEverything();
};

void SaveFaultsTest::refusedSaveKeepsEverything_data() {
  QTest::addColumn<int>("fault");
  QTest::addColumn<QString>("message");
  // A file that cannot be made gets the ordinary exclamation mark; bytes that cannot be written
  // get the stop sign.
  QTest::addColumn<platform::MessageIcon>("icon");
  const auto opening = platform::MessageIcon::kExclamation;
  const auto writing = platform::MessageIcon::kStop;
  const QString denied = QStringLiteral("Access to the file preAO-91.txt was denied.");
  const QString full =
      QStringLiteral("There is not enough space on the disk to write preAO-91.txt.");
  QTest::newRow("read-only folder") << int(Fault::kReadOnlyFolder) << denied << opening;
  QTest::newRow("read-only file system") << int(Fault::kReadOnlyFileSystem) << denied << opening;
  QTest::newRow("folder deleted after start")
      << int(Fault::kFolderDeleted)
      << QStringLiteral("The folder for the file preAO-91.txt does not exist.") << opening;
  QTest::newRow("full file system") << int(Fault::kDiskFull) << full << writing;
  QTest::newRow("file size limit") << int(Fault::kSizeLimit) << full << writing;
}

void SaveFaultsTest::refusedSaveKeepsEverything() {
  QFETCH(int, fault);
  QFETCH(QString, message);
  QFETCH(platform::MessageIcon, icon);
  const ScopedWorkingFolder folder;
  std::unique_ptr<ScopedSmallFileSystem> fileSystem;
  if (Fault(fault) == Fault::kReadOnlyFileSystem || Fault(fault) == Fault::kDiskFull) {
    fileSystem = std::make_unique<ScopedSmallFileSystem>(folder.Path());
    if (!fileSystem->Refusal().isEmpty()) {
      QSKIP(qPrintable("the system refused a small file system of the test's own: " +
                       fileSystem->Refusal()));
    }
    QVERIFY(QDir::setCurrent(folder.Path()));  // into the new file system's root
  }
  // The settings stay writable for the unprivileged user of a read-only folder.
  QTemporaryDir settingsFolder;
  QFile::setPermissions(settingsFolder.path(), QFile::ReadOther | QFile::WriteOther |
                                                   QFile::ExeOther | QFile::ReadOwner |
                                                   QFile::WriteOwner | QFile::ExeOwner);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());

  RunMainDialog([&](CQuorvelDlg& dialog) {
    PasteIntoTle(dialog, kAo91Set);
    ClickButton(dialog, IDC_SAVE_TLE);
    const QString path = folder.FilePath(QStringLiteral("preAO-91.txt"));
    const QByteArray earlier = FileBytes(path);
    QCOMPARE(earlier.size(), 152);
    const QString savedTo = ToQString(dialog.GetDlgItemText(IDC_SAVED_TO));
    // The same name with a new number, which the save would write over the earlier file.
    PasteIntoTle(dialog, "AO-91\r\n" + Relabelled(kAo91Line1, "12345", u'0') + "\r\n" +
                             Relabelled(kAo91Line2, "12345", u'0'));

    switch (Fault(fault)) {
      case Fault::kReadOnlyFolder: {
        const ScopedUnwritableFolder unwritable(folder.Path());
        ClickButton(dialog, IDC_SAVE_TLE);
        break;
      }
      case Fault::kReadOnlyFileSystem:
        QVERIFY(fileSystem->MakeReadOnly());
        ClickButton(dialog, IDC_SAVE_TLE);
        break;
      case Fault::kFolderDeleted:
        QVERIFY(QDir(folder.Path()).removeRecursively());
        ClickButton(dialog, IDC_SAVE_TLE);
        break;
      case Fault::kDiskFull:
        fileSystem->Fill();
        ClickButton(dialog, IDC_SAVE_TLE);
        QVERIFY(QFile::remove(folder.FilePath(QStringLiteral("filler"))));
        break;
      case Fault::kSizeLimit: {
        const ScopedFileSizeLimit limit;
        ClickButton(dialog, IDC_SAVE_TLE);
        break;
      }
    }

    QCOMPARE(Settings().Messages(), QStringList{message});
    QCOMPARE(Settings().MessageIcons(), QList{icon});
    if (Fault(fault) == Fault::kFolderDeleted) {
      QVERIFY(!QDir(folder.Path()).exists());
    } else {
      QCOMPARE(FileBytes(path), earlier);
      QCOMPARE(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
               QStringList{QStringLiteral("preAO-91.txt")});
    }
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_SAVED_TO)), savedTo);
    QCOMPARE(Setting("LastSat"), QStringLiteral("preAO-91.txt"));
    // The number shown is stored before the file is opened, whatever becomes of the file.
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,001"));
  });
}

QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
