// "save TLE to file" into a folder that the user may not write, with the settings in a folder of
// Qt's that the user may. The save as a user makes it is checked for every backend in
// behaviour/save_behaviour_test.cpp.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>  // a settings folder that "nobody" may write
#include <QtTest>

#include "tests/dialog/button_test_support.h"
#include "tests/support/unwritable_folder.h"

class SaveTleTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void unwritableFolderReportsAndStepsNothing() {
    const ScopedWorkingFolder folder;
    RunMainDialog([&](CQuorvelDlg& dialog) {
      // The settings must stay writable for the unprivileged user of the click.
      QTemporaryDir settingsFolder;
      QFile::setPermissions(settingsFolder.path(), QFile::ReadOther | QFile::WriteOther |
                                                       QFile::ExeOther | QFile::ReadOwner |
                                                       QFile::WriteOwner | QFile::ExeOwner);
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
      PasteIntoTle(dialog, kAo91Set);
      const QString savedTo = ToQString(dialog.GetDlgItemText(IDC_SAVED_TO));
      {
        const ScopedUnwritableFolder unwritable(folder.Path());
        ClickButton(dialog, IDC_SAVE_TLE);
      }
      QCOMPARE(Settings().Messages(), QStringList{"Access to the file preAO-91.txt was denied."});
      // The file could not be made: the ordinary message's exclamation mark.
      QCOMPARE(Settings().MessageIcons(), QList{platform::MessageIcon::kExclamation});
      QVERIFY(QDir(folder.Path()).isEmpty());
      QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_SAVED_TO)), savedTo);
      QCOMPARE(Setting("NoradID"), QStringLiteral("98,001"));
      QCOMPARE(Setting("LastSat"), QStringLiteral("(unset)"));
    });
  }
};

QTEST_MAIN(SaveTleTest)
#include "save_tle_test.moc"
