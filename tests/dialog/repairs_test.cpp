// "correct check sum" over text that the program set and exchanged without a check. The
// buttons as a user clicks them are checked for every backend in
// behaviour/repairs_behaviour_test.cpp.
#include <QtTest>

#include "tests/dialog/button_test_support.h"

namespace {

const QString kBadSum1 = kAo91Line1.left(68) + u'0';
const QString kBadSum2 = kAo91Line2.left(68) + u'0';

}  // namespace

class RepairsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void rightDigitsWriteAndRefreshNothing() {
    RunMainDialog([&](CQuorvelDlg& dialog) {
      // The verdict of a set with wrong digits, then the right set put in by the program and
      // exchanged without a check: marks that a refresh would overwrite.
      PasteIntoTle(dialog, "AO-91\r\n" + kBadSum1 + "\r\n" + kBadSum2);
      QVERIFY(!dialog.IsValid());
      dialog.SetDlgItemText(IDC_TLE_EDIT, FromQString(kAo91Set));
      dialog.UpdateData(true);
      dialog.SetDlgItemText(IDC_SUM_LINE1, FromQString(QStringLiteral("x")));
      ClickButton(dialog, IDC_CORRECT_SUM);
      QCOMPARE(ToQString(dialog.TleText()), kAo91Set);
      QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("x"));
      QCOMPARE(dialog.IsValid(), false);
    });
  }
};

QTEST_MAIN(RepairsTest)
#include "repairs_test.moc"
