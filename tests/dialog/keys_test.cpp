// Keys and the up-down control: Enter ends the dialog through OK, Ctrl+Enter starts a new
// line, and the arrows step the fictive number in its box.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/qt/number_edit.h"
#include "platform/qt/up_down.h"
#include "tests/dialog/dialog_test_support.h"

class KeysTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void enterInTheElementSetBoxEndsTheDialog_data();
  void enterInTheElementSetBoxEndsTheDialog();
  void ctrlEnterStartsANewLine();
  void escapeEndsTheDialogWithoutExchange();
  void arrowsStepTheNumberBox_data();
  void arrowsStepTheNumberBox();
  void heldArrowRepeats();
};

void KeysTest::enterInTheElementSetBoxEndsTheDialog_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void KeysTest::enterInTheElementSetBoxEndsTheDialog() {
  QFETCH(int, key);
  const auto dialog = ShowMainDialog();
  TleEdit(*dialog).setFocus();
  QTest::keyClicks(&TleEdit(*dialog), QStringLiteral("abc"));
  QTest::keyClick(&TleEdit(*dialog), Qt::Key(key));
  QVERIFY(!dialog->Window().isVisible());
  QCOMPARE(dialog->Window().result(), IDOK);
  QCOMPARE(ToQString(dialog->TleText()), QStringLiteral("abc"));
}

void KeysTest::ctrlEnterStartsANewLine() {
  const auto dialog = ShowMainDialog();
  TleEdit(*dialog).setFocus();
  QTest::keyClicks(&TleEdit(*dialog), QStringLiteral("abc"));
  QTest::keyClick(&TleEdit(*dialog), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(&TleEdit(*dialog), QStringLiteral("d"));
  QVERIFY(dialog->Window().isVisible());
  QCOMPARE(ToQString(dialog->TleText()), QStringLiteral("abc\r\nd"));
}

void KeysTest::escapeEndsTheDialogWithoutExchange() {
  const auto dialog = ShowMainDialog();
  dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("100,000")));
  QTest::keyClick(&dialog->Window(), Qt::Key_Escape);
  QVERIFY(!dialog->Window().isVisible());
  QCOMPARE(dialog->Window().result(), 0);
  QVERIFY(Settings().Messages().isEmpty());
}

void KeysTest::arrowsStepTheNumberBox_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("after");
  QTest::newRow("up arrow adds one") << "98,001"
                                     << "up arrow"
                                     << "98,002";
  QTest::newRow("down arrow takes one") << "98,001"
                                        << "down arrow"
                                        << "98,000";
  QTest::newRow("Up key adds one") << "98,999"
                                   << "Up key"
                                   << "99,000";
  QTest::newRow("Down key takes one") << "10,000"
                                      << "Down key"
                                      << "9,999";
  QTest::newRow("past the form") << "99,999"
                                 << "up arrow"
                                 << "100,000";
  QTest::newRow("out of the form starts again") << "9,999"
                                                << "up arrow"
                                                << "0,001";
}

void KeysTest::arrowsStepTheNumberBox() {
  QFETCH(QString, before);
  QFETCH(QString, control);
  QFETCH(QString, after);
  const auto dialog = ShowMainDialog();
  dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(before));
  auto& spin = Item<platform::CUpDown>(*dialog, IDC_NORAD_SPIN);
  QWidget* box = dialog->Window().GetDlgItem(IDC_NORAD_ID);
  box->setFocus();
  if (control == u"up arrow") QTest::mouseClick(spin.UpButton(), Qt::LeftButton);
  if (control == u"down arrow") QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
  if (control == u"Up key") QTest::keyClick(box, Qt::Key_Up);
  if (control == u"Down key") QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID)), after);
  // The step changes the box only; the members follow at the next exchange.
  QCOMPARE(ToQString(dialog->NoradIdText()), QStringLiteral("98,001"));
  QCOMPARE(dialog->NoradId(), 98001);
}

void KeysTest::heldArrowRepeats() {
  const auto dialog = ShowMainDialog();
  QToolButton* up = Item<platform::CUpDown>(*dialog, IDC_NORAD_SPIN).UpButton();
  QTest::mousePress(up, Qt::LeftButton);
  QTest::qWait(up->autoRepeatDelay() + 4 * up->autoRepeatInterval());
  QTest::mouseRelease(up, Qt::LeftButton);
  const int steps =
      QString(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID))).remove(u',').toInt() - 98001;
  QVERIFY2(steps >= 3, qPrintable(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID))));
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
