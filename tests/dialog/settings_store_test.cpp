// The settings store: texts with commas survive, whether the program or a person wrote them.
#include "platform/settings_store.h"

#include <QTest>

#include "tests/dialog/dialog_test_support.h"

// Runs the settings store through the free functions in platform, not through the dialog. One
// table-driven test puts a hand-written file in place and reads NoradID from it; the other writes
// LastSat through the store and reads it back. Both read with the fallback "default", which no
// stored value equals, so a lost value shows up as that word.
class SettingsStoreTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void readsWhatAPersonWrote_data();
  void readsWhatAPersonWrote();
  void readsBackWhatItWrote_data();
  void readsBackWhatItWrote();
};

void SettingsStoreTest::readsWhatAPersonWrote_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("value");
  QTest::newRow("missing: the default") << ""
                                        << "default";
  QTest::newRow("other section: the default") << "[other]\nNoradID=1\n"
                                              << "default";
  QTest::newRow("quoted comma") << "[setup]\nNoradID=\"98,001\"\n"
                                << "98,001";
  // QSettings splits an unquoted comma in an INI value into a string list, so the store has to
  // join the parts again: 1,2,3 must come back as one text, not as its first part.
  QTest::newRow("unquoted comma") << "[setup]\nNoradID=98,001\n"
                                  << "98,001";
  QTest::newRow("two unquoted commas") << "[setup]\nNoradID=1,2,3\n"
                                       << "1,2,3";
  QTest::newRow("no comma") << "[setup]\nNoradID=98001\n"
                            << "98001";
}

void SettingsStoreTest::readsWhatAPersonWrote() {
  QFETCH(QString, file);
  QFETCH(QString, value);
  Settings().WriteSettingsFile(file);
  QCOMPARE(ToQString(platform::GetProfileString(u"setup", u"NoradID", u"default")), value);
}

void SettingsStoreTest::readsBackWhatItWrote_data() {
  QTest::addColumn<QString>("value");
  QTest::newRow("fictive number") << "98,001";
  QTest::newRow("file name") << "pre98001.txt";
  // A stored empty text must come back empty, not as the fallback.
  QTest::newRow("empty") << "";
  // Outer blanks and inner quotes are lost unless the writer quotes and escapes them.
  QTest::newRow("blanks and quotes") << " \"a, b\" ";
}

void SettingsStoreTest::readsBackWhatItWrote() {
  QFETCH(QString, value);
  platform::WriteProfileString(u"setup", u"LastSat", FromQString(value));
  QCOMPARE(ToQString(platform::GetProfileString(u"setup", u"LastSat", u"default")), value);
}

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
