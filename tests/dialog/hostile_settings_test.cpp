// Start-up on a settings file that the program cannot use as it wrote it: unreadable, a folder,
// binary garbage, or a fictive number that is far too long or no number at all. The dialog opens
// all the same, shows the stored text as it is, takes its value as ParseNoradId reads it, and the
// next exchange asks for a shorter text where the stored one is too long.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <optional>  // std::optional

#include "tests/dialog/button_test_support.h"
#include "tests/support/unwritable_folder.h"
#include "tle/norad_id.h"

namespace {

enum class Damage { kContents, kUnreadable, kFolder };

// Asked before the file exists: Qt keeps what it once read of a file until the file changes,
// which a change of its permissions does not.
QString SettingsFilePath() { return QSettings().fileName(); }

void WriteSettingsBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write the settings file");
  }
}

// Binary garbage: every byte value, NULs and broken UTF-8 among them, with the shapes of a
// section header and a value that lead nowhere.
QByteArray Garbage() {
  using namespace Qt::StringLiterals;  // _ba, which takes a literal whole, its NULs too
  QByteArray garbage = "[\xff\xfe\x00setup\n=\n[setup\nNoradID\n\\\\\\"_ba;
  for (int value = 0; value < 256; ++value) garbage += char(value);
  return garbage + "\n@Variant(\x00\x00\x00\x7f\xff\xff)\n"_ba;
}

}  // namespace

class HostileSettingsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void startsOnAnySettingsFile_data();
  void startsOnAnySettingsFile();
};

void HostileSettingsTest::startsOnAnySettingsFile_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<int>("damage");
  QTest::addColumn<QString>("shown");
  const QByteArray stored("[setup]\nNoradID=\"12,345\"\n");
  const QString longNumber = QString(10000, u'7');
  QTest::newRow("unreadable file") << stored << int(Damage::kUnreadable) << "98,001";
  QTest::newRow("a folder in place of the file") << stored << int(Damage::kFolder) << "98,001";
  QTest::newRow("binary garbage") << Garbage() << int(Damage::kContents) << "98,001";
  QTest::newRow("garbage after a good value")
      << stored + Garbage() << int(Damage::kContents) << "12,345";
  QTest::newRow("10,000 digits") << "[setup]\nNoradID=" + longNumber.toLatin1() + "\n"
                                 << int(Damage::kContents) << longNumber;
  QTest::newRow("letters") << QByteArray("[setup]\nNoradID=ab,cde\n") << int(Damage::kContents)
                           << "ab,cde";
  QTest::newRow("signs below the digits")
      << QByteArray("[setup]\nNoradID=!!,!!!\n") << int(Damage::kContents) << "!!,!!!";
  QTest::newRow("letters beyond Latin-1")
      << QStringLiteral("[setup]\nNoradID=\u05D0\u05D1,\u05D2\u05D3\u05D4\n").toUtf8()
      << int(Damage::kContents) << QStringLiteral("\u05D0\u05D1,\u05D2\u05D3\u05D4");
  QTest::newRow("a value that is not text")
      << QByteArray("[setup]\nNoradID=@Rect(1 2 3 4)\n") << int(Damage::kContents) << "98,001";
  QTest::newRow("a broken serialised value")
      << QByteArray("[setup]\nNoradID=@Variant(\\0\\0\\0\\x7f\\xff)\n") << int(Damage::kContents)
      << "98,001";
}

void HostileSettingsTest::startsOnAnySettingsFile() {
  QFETCH(QByteArray, file);
  QFETCH(int, damage);
  QFETCH(QString, shown);
  const QString path = SettingsFilePath();
  WriteSettingsBytes(path, file);
  if (Damage(damage) == Damage::kFolder) {
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
  }
  if (Damage(damage) == Damage::kUnreadable) QVERIFY(QFile::setPermissions(path, {}));
  // An unprivileged user starts the program: the folders on the way stay open to it.
  const QString folder = QFileInfo(path).absolutePath();
  std::optional<ScopedUnwritableFolder> asNobody(std::in_place, QFileInfo(folder).absolutePath());
  RunMainDialog([&](CQuorvelDlg& dialog) {
    // The dialog has started: the checks run with the test's own rights.
    asNobody.reset();

    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_NORAD_ID)), shown);
    QCOMPARE(ToQString(dialog.NoradIdText()), shown);
    QCOMPARE(dialog.NoradId(), tle::ParseNoradId(shown.toStdU16String()));
    QVERIFY(Settings().Messages().isEmpty());

    // The next exchange reads the number box back.
    TleEdit(dialog).setFocus();
    QTest::keyClick(&TleEdit(dialog), Qt::Key_A);
    const QStringList prompt{QStringLiteral("Enter no more than 6 characters.")};
    QCOMPARE(Settings().Messages(), shown.size() > 6 ? prompt : QStringList());
  });
}

QTEST_MAIN(HostileSettingsTest)
#include "hostile_settings_test.moc"
