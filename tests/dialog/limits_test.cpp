// The text limits as the Qt backend shows them: program-set text is shown whole, and an exchange
// that meets an over-long text asks the user to shorten it and selects the text for it. Typing
// and pasting up to the limits, and OK held open, are checked for every backend in
// behaviour/limits_behaviour_test.cpp.
#include <QApplication>
#include <QTest>

#include "platform/qt/number_edit.h"
#include "tests/dialog/dialog_test_support.h"

class LimitsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void programSetNumberIsShownWhole();
  void exchangePromptsForAnOverLongText_data();
  void exchangePromptsForAnOverLongText();
};

void LimitsTest::programSetNumberIsShownWhole() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    dialog.SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("100,000")));
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_NORAD_ID)), QStringLiteral("100,000"));
    auto& box = Item<platform::CNumberEdit>(dialog, IDC_NORAD_ID);
    QCOMPARE(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.GetWindowText(), QStringLiteral("100,00"));
  });
}

void LimitsTest::exchangePromptsForAnOverLongText_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("element set over 180")
      << IDC_TLE_EDIT << QString(181, u'x') << "Enter no more than 180 characters.";
  QTest::newRow("fictive number over 6") << IDC_NORAD_ID << "100,000"
                                         << "Enter no more than 6 characters.";
}

void LimitsTest::exchangePromptsForAnOverLongText() {
  QFETCH(int, id);
  QFETCH(QString, text);
  QFETCH(QString, prompt);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    dialog.SetDlgItemText(id, FromQString(text));
    QVERIFY(!dialog.UpdateData(true));
    QCOMPARE(Settings().Messages(), QStringList{prompt});
    QCOMPARE(QApplication::focusWidget(), dialog.Window().GetDlgItem(id));
    if (id == IDC_TLE_EDIT) {
      QCOMPARE(TleEdit(dialog).textCursor().selectedText(), text);
      QCOMPARE(ToQString(dialog.TleText()), text);
      QCOMPARE(ToQString(dialog.NoradIdText()), QStringLiteral("98,001"));
    } else {
      QCOMPARE(Item<platform::CNumberEdit>(dialog, id).selectedText(), text);
      QCOMPARE(ToQString(dialog.NoradIdText()), text);
    }
  });
}

QTEST_MAIN(LimitsTest)
#include "limits_test.moc"
