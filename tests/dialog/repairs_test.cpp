// "change Norad ID" and "correct check sum", clicked on the real buttons.
#include <QtTest>

#include "tests/dialog/button_test_support.h"

namespace {

const QString kBadSum1 = kAo91Line1.left(68) + u'0';
const QString kBadSum2 = kAo91Line2.left(68) + u'0';
// Line 1 with a character whose low byte is zero in the middle of the epoch: the line has 69
// characters, but its buffer ends there and no checksum can be computed for it.
const QString kLine1WithZeroByte = kAo91Line1.left(20) + QChar(0x0100) + kAo91Line1.mid(21);

// The catalog number that the check pipeline left before the click.
constexpr int kUnchanged = -1;

}  // namespace

class RepairsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void changeNoradId_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("noradId");
    const QString stamped1 = Relabelled(kAo91Line1, "98001", u'2');
    const QString stamped2 = Relabelled(kAo91Line2, "98001", u'6');
    QTest::newRow("three-line set stays valid and takes 98001")
        << kAo91Set << "98,001"
        << "AO-91\r\n" + stamped1 + "\r\n" + stamped2 << true << 98001;
    QTest::newRow("two-line set alone: both lines stamped and corrected")
        << kAo91Line1 + "\r\n" + kAo91Line2 << "98,001" << stamped1 + "\r\n" + stamped2 << true
        << 98001;
    QTest::newRow("two-line set after an empty line")
        << "\r\n" + kAo91Line1 + "\r\n" + kAo91Line2 << "98,001"
        << "\r\n" + stamped1 + "\r\n" + stamped2 << true << 98001;
    QTest::newRow("later of two lines beginning 1 is line 1")
        << "1 AB\r\n" + kAo91Line1 + "\r\n" + kAo91Line2 << "98,001"
        << "1 AB\r\n" + stamped1 + "\r\n" + stamped2 << true << 98001;
    QTest::newRow("number below 10000 is stamped with a leading zero")
        << kAo91Set << "9,999"
        << "AO-91\r\n" + Relabelled(kAo91Line1, "09999", u'0') + "\r\n" +
               Relabelled(kAo91Line2, "09999", u'4')
        << true << 9999;
    // 9+8+0+0+8 and 4+3+0+1+7 agree modulo 10: the correction finds nothing to write and
    // refreshes nothing, so the catalog number of before the stamp stays.
    QTest::newRow("stamp that keeps both digits right refreshes nothing")
        << kAo91Set << "98,008"
        << "AO-91\r\n" + Relabelled(kAo91Line1, "98008", u'9') + "\r\n" +
               Relabelled(kAo91Line2, "98008", u'3')
        << true << kUnchanged;
    QTest::newRow("line 2 before line 1: only line 2 is stamped, not corrected")
        << kAo91Line2 + "\r\n" + kAo91Line1 << "98,001"
        << Relabelled(kAo91Line2, "98001", u'3') + "\r\n" + kAo91Line1 << false << kUnchanged;
    QTest::newRow("short line 1: the stamp stays inside it")
        << "AO\r\n1 12\r\n" + kAo91Line2 << "98,001"
        << "AO\r\n1 98\r\n" + Relabelled(kAo91Line2, "98001", u'3') << false << kUnchanged;
    QTest::newRow("text ends inside line 2's number: kept at its length")
        << "AO\r\n" + kAo91Line1 + "\r\n2 43"
        << "98,001"
        << "AO\r\n" + Relabelled(kAo91Line1, "98001", u'9') + "\r\n2 98" << false << kUnchanged;
    QTest::newRow("text of two characters: nothing found") << "1 "
                                                           << "98,001"
                                                           << "1 " << false << kUnchanged;
  }
  void changeNoradId() {
    const auto dialog = ShowMainDialog();
    QFETCH(QString, before);
    QFETCH(QString, number);
    QFETCH(QString, after);
    QFETCH(bool, valid);
    QFETCH(int, noradId);
    PasteIntoTle(*dialog, before);
    if (noradId == kUnchanged) noradId = dialog->NoradId();
    dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(number));
    ClickButton(*dialog, IDC_CHANGE_NORAD);
    QCOMPARE(ToQString(dialog->TleText()), after);
    QCOMPARE(TleBoxText(*dialog), after);
    QCOMPARE(dialog->IsValid(), valid);
    QCOMPARE(dialog->NoradId(), noradId);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID)), number);
    QVERIFY(Settings().Messages().isEmpty());
  }

  void relabelledSetShowsItsNewDigits() {
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, kAo91Set);
    ClickButton(*dialog, IDC_CHANGE_NORAD);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("2"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), QStringLiteral("6"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
  }

  void stampWithoutCorrectionKeepsVerdictAndDigits() {
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, kAo91Line2 + "\r\n" + kAo91Line1);
    const QString sum1 = ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1));
    const QString sum2 = ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2));
    ClickButton(*dialog, IDC_CHANGE_NORAD);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), sum1);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), sum2);
    // The buffers follow the stamped text all the same.
    QCOMPARE(QByteArrayView(dialog->Line1().data(), 7).toByteArray(), QByteArray("2 98001"));
  }

  void correctCheckSum_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("sum1");
    QTest::addColumn<QString>("sum2");
    QTest::newRow("wrong digits of a three-line set are written")
        << "AO-91\r\n" + kBadSum1 + "\r\n" + kBadSum2 << kAo91Set << true << "9"
        << "3";
    QTest::newRow("two-line set alone is corrected")
        << kBadSum1 + "\r\n" + kBadSum2 << kAo91Line1 + "\r\n" + kAo91Line2 << true << "9"
        << "3";
    QTest::newRow("line 2 before line 1: nothing changes")
        << kBadSum2 + "\r\n" + kBadSum1 << kBadSum2 + "\r\n" + kBadSum1 << false << "3"
        << "9";
    QTest::newRow("line without a computed digit is left, the other corrected")
        << "X\r\n" + kLine1WithZeroByte + "\r\n" + kBadSum2
        << "X\r\n" + kLine1WithZeroByte + "\r\n" + kAo91Line2 << false << "-1"
        << "3";
  }
  void correctCheckSum() {
    const auto dialog = ShowMainDialog();
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, valid);
    QFETCH(QString, sum1);
    QFETCH(QString, sum2);
    PasteIntoTle(*dialog, before);
    ClickButton(*dialog, IDC_CORRECT_SUM);
    QCOMPARE(ToQString(dialog->TleText()), after);
    QCOMPARE(TleBoxText(*dialog), after);
    QCOMPARE(dialog->IsValid(), valid);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), sum1);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), sum2);
  }

  void rightDigitsWriteAndRefreshNothing() {
    const auto dialog = ShowMainDialog();
    // The verdict of a set with wrong digits, then the right set put in by the program and
    // exchanged without a check: marks that a refresh would overwrite.
    PasteIntoTle(*dialog, "AO-91\r\n" + kBadSum1 + "\r\n" + kBadSum2);
    QVERIFY(!dialog->IsValid());
    dialog->SetDlgItemText(IDC_TLE_EDIT, FromQString(kAo91Set));
    dialog->UpdateData(true);
    dialog->SetDlgItemText(IDC_SUM_LINE1, FromQString(QStringLiteral("x")));
    ClickButton(*dialog, IDC_CORRECT_SUM);
    QCOMPARE(ToQString(dialog->TleText()), kAo91Set);
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("x"));
    QCOMPARE(dialog->IsValid(), false);
  }
};

QTEST_MAIN(RepairsTest)
#include "repairs_test.moc"
