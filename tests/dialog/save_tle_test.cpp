// "save TLE to file", clicked on the real button, in a working folder of each test's own.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>  // a settings folder that "nobody" may write
#include <QtTest>

#include "tests/dialog/button_test_support.h"
#include "tests/support/unwritable_folder.h"

namespace {

// `line` with `number` in columns 3 to 7; the checksum is not looked at by the save.
QString WithNumber(const QString& line, const QString& number) {
  return line.left(2) + number + line.mid(7);
}

}  // namespace

class SaveTleTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void namesTheFile_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("firstLine");
    const QString lines = kAo91Line1 + "\r\n" + kAo91Line2;
    QTest::newRow("name form") << kAo91Set << "preAO-91.txt"
                               << "preAO-91";
    QTest::newRow("number form of a two-line set") << lines << "pre43017.txt"
                                                   << "pre43017";
    QTest::newRow("name of two characters gives the number form")
        << "AO\r\n" + lines << "pre43017.txt"
        << "pre43017";
    QTest::newRow("name of three characters gives the name form")
        << "AO9\r\n" + lines << "preAO9.txt"
        << "preAO9";
    QTest::newRow("blank-padded name keeps its blanks") << "AO-91  \r\n" + lines << "preAO-91  .txt"
                                                        << "preAO-91  ";
    QTest::newRow("number below 10000 has a blank after pre")
        << WithNumber(kAo91Line1, "09999") + "\r\n" + WithNumber(kAo91Line2, "09999")
        << "pre 9999.txt"
        << "pre 9999";
    QTest::newRow("saved file pasted back is named pre twice")
        << "preAO-91\r\n" + lines << "prepreAO-91.txt"
        << "prepreAO-91";
    QTest::newRow("separators and colons become underscores")
        << "ISS/ZARYA:1\\b\r\n" + lines << "preISS_ZARYA_1_b.txt"
        << "preISS_ZARYA_1_b";
  }
  void namesTheFile() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QString, firstLine);
    PasteIntoTle(*dialog, text);
    ClickButton(*dialog, IDC_SAVE_TLE);
    const QStringList files = QDir(folder.Path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{fileName});
    const QByteArray expected = (firstLine + "\r\n" + kAo91Line1.left(2)).toLatin1();
    QVERIFY(FileBytes(folder.FilePath(fileName)).startsWith(expected));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SAVED_TO)), "saved to: " + fileName);
    QCOMPARE(Setting("LastSat"), fileName);
    QVERIFY(Settings().Messages().isEmpty());
  }

  void writesTheExactBytesOfAo91() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, kAo91Set);
    ClickButton(*dialog, IDC_SAVE_TLE);
    const QByteArray bytes = FileBytes(folder.FilePath("preAO-91.txt"));
    QCOMPARE(bytes.size(), 152);
    QCOMPARE(bytes, ("preAO-91\r\n" + kAo91Line1 + "\r\n" + kAo91Line2 + "\r\n").toLatin1());
  }

  void invalidSetIsSavedUnchanged() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    const QString line1 = kAo91Line1.left(30) + "  " + kAo91Line1.mid(32, 36) + u'0';
    PasteIntoTle(*dialog, "AO-91\r\n" + line1 + "\r\n" + kAo91Line2);
    QVERIFY(!dialog->IsValid());
    ClickButton(*dialog, IDC_SAVE_TLE);
    QCOMPARE(FileBytes(folder.FilePath("preAO-91.txt")),
             ("preAO-91\r\n" + line1 + "\r\n" + kAo91Line2 + "\r\n").toLatin1());
  }

  void lastSetReadIsSavedWhenTheBoxHoldsMoreLines() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, kAo91Set);
    PasteIntoTle(*dialog, kAo91Set + "\r\nfourth line");
    ClickButton(*dialog, IDC_SAVE_TLE);
    QCOMPARE(FileBytes(folder.FilePath("preAO-91.txt")).size(), 152);
  }

  void firstSaveEverUnderTheDefaultNameStepsNothing() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    ClickButton(*dialog, IDC_SAVE_TLE);
    // Nothing read yet: no name, the number of the settings, three lines all the same.
    QCOMPARE(FileBytes(folder.FilePath("pre98001.txt")), QByteArray("pre98001\r\n\r\n\r\n"));
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,001"));
    QCOMPARE(Setting("LastSat"), QStringLiteral("(unset)"));
  }

  void twoSavesInARowStepOnce() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, kAo91Set);
    ClickButton(*dialog, IDC_SAVE_TLE);
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,002"));
    QCOMPARE(Setting("LastSat"), QStringLiteral("preAO-91.txt"));
    ClickButton(*dialog, IDC_SAVE_TLE);
    // The number shown is stored again, and the same name steps nothing.
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,001"));
    QCOMPARE(Setting("LastSat"), QStringLiteral("preAO-91.txt"));
    // The dialog goes on offering the number it showed.
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID)), QStringLiteral("98,001"));
  }

  void namesThatDifferInCaseStep() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    Settings().WriteSettingsFile(QStringLiteral("[setup]\nLastSat=preao-91.txt\n"));
    PasteIntoTle(*dialog, kAo91Set);
    ClickButton(*dialog, IDC_SAVE_TLE);
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,002"));
    QCOMPARE(Setting("LastSat"), QStringLiteral("preAO-91.txt"));
  }

  void unwritableFolderReportsAndStepsNothing() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    // The settings must stay writable for the unprivileged user of the click.
    QTemporaryDir settingsFolder;
    QFile::setPermissions(settingsFolder.path(), QFile::ReadOther | QFile::WriteOther |
                                                     QFile::ExeOther | QFile::ReadOwner |
                                                     QFile::WriteOwner | QFile::ExeOwner);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    PasteIntoTle(*dialog, kAo91Set);
    const QString savedTo = ToQString(dialog->GetDlgItemText(IDC_SAVED_TO));
    {
      const ScopedUnwritableFolder unwritable(folder.Path());
      ClickButton(*dialog, IDC_SAVE_TLE);
    }
    QCOMPARE(Settings().Messages(), QStringList{"Access to the file preAO-91.txt was denied."});
    // The file could not be made: the ordinary message's exclamation mark.
    QCOMPARE(Settings().MessageIcons(), QList{platform::MessageIcon::kExclamation});
    QVERIFY(QDir(folder.Path()).isEmpty());
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SAVED_TO)), savedTo);
    QCOMPARE(Setting("NoradID"), QStringLiteral("98,001"));
    QCOMPARE(Setting("LastSat"), QStringLiteral("(unset)"));
  }

  void nameBeyondLatin1IsRefusedBeforeWriting() {
    const ScopedWorkingFolder folder;
    const auto dialog = ShowMainDialog();
    const QString fileName = QStringLiteral("pre\u0416AR-1.txt");
    QFile earlier(folder.FilePath(fileName));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    PasteIntoTle(*dialog, "\u0416AR-1\r\n" + kAo91Line1 + "\r\n" + kAo91Line2);
    ClickButton(*dialog, IDC_SAVE_TLE);
    QCOMPARE(Settings().Messages(),
             QStringList{"The file " + fileName +
                         " was not written: the character \"\u0416\" cannot be stored in "
                         "ISO 8859-1."});
    // A line that cannot be written stops the save: the stop sign.
    QCOMPARE(Settings().MessageIcons(), QList{platform::MessageIcon::kStop});
    QCOMPARE(FileBytes(folder.FilePath(fileName)), QByteArray("earlier"));
    QCOMPARE(QDir(folder.Path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(Setting("LastSat"), QStringLiteral("(unset)"));
  }
};

QTEST_MAIN(SaveTleTest)
#include "save_tle_test.moc"
