// Keys and the up-down control: Enter ends the dialog through OK, Ctrl+Enter starts a new
// line, Escape ends it without an exchange, and a held arrow repeats. Single steps of the arrows
// and keys are checked for every backend in behaviour/spin_behaviour_test.cpp.
#include <QTest>
#include <QToolButton>

#include "platform/qt/up_down.h"
#include "tests/dialog/dialog_test_support.h"

// Each test opens its own dialog through ShowMainDialog, sends real key or mouse events to its
// widgets, and then reads back what is left: the window's visibility and result code, the member
// text behind the box, or the recorded messages.
class KeysTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void enterInTheElementSetBoxEndsTheDialog_data();
  void enterInTheElementSetBoxEndsTheDialog();
  void ctrlEnterStartsANewLine();
  void escapeEndsTheDialogWithoutExchange();
  void heldArrowRepeats();
};

void KeysTest::enterInTheElementSetBoxEndsTheDialog_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void KeysTest::enterInTheElementSetBoxEndsTheDialog() {
  QFETCH(int, key);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    TleEdit(dialog).setFocus();
    QTest::keyClicks(&TleEdit(dialog), QStringLiteral("abc"));
    QTest::keyClick(&TleEdit(dialog), Qt::Key(key));
    QVERIFY(!dialog.Window().isVisible());
    QCOMPARE(dialog.Window().result(), IDOK);
    QCOMPARE(ToQString(dialog.TleText()), QStringLiteral("abc"));
  });
}

void KeysTest::ctrlEnterStartsANewLine() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    TleEdit(dialog).setFocus();
    QTest::keyClicks(&TleEdit(dialog), QStringLiteral("abc"));
    QTest::keyClick(&TleEdit(dialog), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&TleEdit(dialog), QStringLiteral("d"));
    QVERIFY(dialog.Window().isVisible());
    QCOMPARE(ToQString(dialog.TleText()), QStringLiteral("abc\r\nd"));
  });
}

void KeysTest::escapeEndsTheDialogWithoutExchange() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    dialog.SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("100,000")));
    QTest::keyClick(&dialog.Window(), Qt::Key_Escape);
    QVERIFY(!dialog.Window().isVisible());
    QCOMPARE(dialog.Window().result(), 0);
    QVERIFY(Settings().Messages().isEmpty());
  });
}

void KeysTest::heldArrowRepeats() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QToolButton* up = Item<platform::CUpDown>(dialog, IDC_NORAD_SPIN).UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::qWait(up->autoRepeatDelay() + 4 * up->autoRepeatInterval());
    QTest::mouseRelease(up, Qt::LeftButton);
    const int steps =
        QString(ToQString(dialog.GetDlgItemText(IDC_NORAD_ID))).remove(u',').toInt() - 98001;
    QVERIFY2(steps >= 3, qPrintable(ToQString(dialog.GetDlgItemText(IDC_NORAD_ID))));
  });
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
