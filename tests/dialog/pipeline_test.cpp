// The check pipeline on text that the user types or pastes: checksum digits, epoch, verdict
// and catalog number follow every change, once per change, and never text the program sets.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "tests/dialog/dialog_test_support.h"

namespace {

QString Ao91() { return kAo91Line1 + QStringLiteral("\r\n") + kAo91Line2; }

// `line` with the character at 0-based `index` replaced.
QString With(QString line, int index, QChar character) {
  line[index] = character;
  return line;
}

void Paste(QWidget& edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&edit, QKeySequence::Paste);
}

}  // namespace

class PipelineTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void typedSetIsChecked();
  void pastedSetIsChecked_data();
  void pastedSetIsChecked();
  void otherLineCountsKeepTheDigits_data();
  void otherLineCountsKeepTheDigits();
  void eachUserChangeRunsThePipelineOnce_data();
  void eachUserChangeRunsThePipelineOnce();
  void programSetTextIsNeitherCutNorChecked();
  void exchangeTakesTheSpunNumber();
};

void PipelineTest::typedSetIsChecked() {
  const auto dialog = ShowMainDialog();
  TleEdit(*dialog).setFocus();
  TypeText(TleEdit(*dialog), kAo91Line1 + u'\n' + kAo91Line2);
  QCOMPARE(ToQString(dialog->TleText()), Ao91());
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("9"));
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), QStringLiteral("3"));
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
  QVERIFY(dialog->IsValid());
  QCOMPARE(dialog->NoradId(), 43017);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID)), QStringLiteral("98,001"));
  QCOMPARE(dialog->Line1()[68], '9');
  QCOMPARE(dialog->Line2()[68], '3');
}

void PipelineTest::pastedSetIsChecked_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("sum1");
  QTest::addColumn<QString>("sum2");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("satName");
  const QChar nbsp(0xA0);
  QTest::newRow("two lines, CR LF") << Ao91() << "9"
                                    << "3" << true << "";
  QTest::newRow("three lines, LF") << "AO-91\n" + kAo91Line1 + u'\n' + kAo91Line2 << "9"
                                   << "3" << true << "AO-91";
  QTest::newRow("lone CR breaks lines") << kAo91Line1 + u'\r' + kAo91Line2 << "9"
                                        << "3" << true << "";
  QTest::newRow("no-break spaces in blank columns")
      << With(kAo91Line1, 32, nbsp) + u'\n' + With(kAo91Line2, 7, nbsp) << "9"
      << "3" << true << "";
  QTest::newRow("no-break space after the line number")
      << With(kAo91Line1, 1, nbsp) + u'\n' + kAo91Line2 << "9"
      << "3" << false << "";
  QTest::newRow("wrong checksum digit shows the right one")
      << With(kAo91Line1, 68, u'4') + u'\n' + kAo91Line2 << "9"
      << "3" << false << "";
  // U+0100 is stored as its low byte, 0, which ends the line's byte string early.
  QTest::newRow("line cut short in its buffer shows -1")
      << With(kAo91Line1, 10, QChar(0x100)) + u'\n' + kAo91Line2 << "-1"
      << "3" << false << "";
  QTest::newRow("short line keeps the digits") << kAo91Line1.left(68) + u'\n' + kAo91Line2 << " "
                                               << " " << false << "";
  QTest::newRow("plus exponent in line 1")
      << With(With(kAo91Line1, 50, u'+'), 68, u'8') + u'\n' + kAo91Line2 << "8"
      << "3" << false << "";
}

void PipelineTest::pastedSetIsChecked() {
  QFETCH(QString, text);
  QFETCH(QString, sum1);
  QFETCH(QString, sum2);
  QFETCH(bool, valid);
  QFETCH(QString, satName);
  const auto dialog = ShowMainDialog();
  TleEdit(*dialog).setFocus();
  Paste(TleEdit(*dialog), text);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), sum1);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), sum2);
  QCOMPARE(dialog->IsValid(), valid);
  QCOMPARE(QString::fromUtf16(dialog->SatName().data()), satName);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
  QCOMPARE(ToQString(dialog->TleText()).count(QStringLiteral("\r\n")),
           text.count(u'\n') + text.count(u'\r') - text.count(QStringLiteral("\r\n")));
}

void PipelineTest::otherLineCountsKeepTheDigits_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("one line") << kAo91Line1;
  QTest::newRow("empty") << QString();
  QTest::newRow("four lines") << "name\n" + kAo91Line1 + "\n" + kAo91Line2 + "\nmore";
}

void PipelineTest::otherLineCountsKeepTheDigits() {
  QFETCH(QString, text);
  const auto dialog = ShowMainDialog();
  TleEdit(*dialog).setFocus();
  Paste(TleEdit(*dialog), With(kAo91Line1, 68, u'0') + u'\n' + kAo91Line2);
  const tle::LineBuffer line1 = dialog->Line1();
  QTest::keySequence(&TleEdit(*dialog), QKeySequence::SelectAll);
  if (text.isEmpty()) {
    QTest::keyClick(&TleEdit(*dialog), Qt::Key_Delete);
  } else {
    Paste(TleEdit(*dialog), text);
  }
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("9"));
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), QStringLiteral("3"));
  QVERIFY(!dialog->IsValid());
  QCOMPARE(dialog->Line1(), line1);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
}

void PipelineTest::eachUserChangeRunsThePipelineOnce_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("textAfter");
  QTest::newRow("typing") << "type"
                          << "12x";
  QTest::newRow("typing over a selection") << "type over"
                                           << "x";
  QTest::newRow("pasting") << "paste"
                           << "12pasted";
  QTest::newRow("cutting") << "cut"
                           << "";
  QTest::newRow("deleting") << "backspace"
                            << "1";
  QTest::newRow("undoing") << "undo"
                           << "1";
  QTest::newRow("redoing") << "redo"
                           << "12";
}

void PipelineTest::eachUserChangeRunsThePipelineOnce() {
  QFETCH(QString, action);
  QFETCH(QString, textAfter);
  const auto dialog = ShowMainDialog();
  platform::CMultiLineEdit& edit = TleEdit(*dialog);
  edit.setFocus();
  QTest::keyClicks(&edit, QStringLiteral("1"));
  QTest::keyClick(&edit, Qt::Key_Space);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, QStringLiteral("2"));
  if (action == u"redo") QTest::keySequence(&edit, QKeySequence::Undo);
  QSignalSpy changes(&edit, &platform::CMultiLineEdit::Change);
  if (action == u"type") QTest::keyClick(&edit, 'x');
  if (action == u"type over" || action == u"cut")
    QTest::keySequence(&edit, QKeySequence::SelectAll);
  if (action == u"type over") QTest::keyClick(&edit, 'x');
  if (action == u"paste") Paste(edit, QStringLiteral("pasted"));
  if (action == u"cut") QTest::keySequence(&edit, QKeySequence::Cut);
  if (action == u"backspace") QTest::keyClick(&edit, Qt::Key_Backspace);
  if (action == u"undo") QTest::keySequence(&edit, QKeySequence::Undo);
  if (action == u"redo") QTest::keySequence(&edit, QKeySequence::Redo);
  QCOMPARE(edit.GetWindowText(), textAfter);
  QCOMPARE(changes.count(), 1);
  QCOMPARE(ToQString(dialog->TleText()), textAfter);
}

void PipelineTest::programSetTextIsNeitherCutNorChecked() {
  const auto dialog = ShowMainDialog();
  QSignalSpy changes(&TleEdit(*dialog), &platform::CMultiLineEdit::Change);
  dialog->SetDlgItemText(IDC_TLE_EDIT, FromQString(Ao91()));
  QVERIFY(dialog->UpdateData(true));
  const QString longText = Ao91() + QStringLiteral("\r\n") + QString(100, u'x');
  dialog->SetDlgItemText(IDC_TLE_EDIT, FromQString(longText));
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_TLE_EDIT)), longText);
  // The exchange towards the boxes puts the member's text back.
  dialog->UpdateData(false);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_TLE_EDIT)), Ao91());
  QCOMPARE(changes.count(), 0);
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral(" "));
  QVERIFY(!dialog->IsValid());
  QVERIFY(Settings().Messages().isEmpty());
}

void PipelineTest::exchangeTakesTheSpunNumber() {
  const auto dialog = ShowMainDialog();
  QTest::keyClick(dialog->Window().GetDlgItem(IDC_NORAD_ID), Qt::Key_Up);
  QCOMPARE(ToQString(dialog->NoradIdText()), QStringLiteral("98,001"));
  TleEdit(*dialog).setFocus();
  QTest::keyClick(&TleEdit(*dialog), 'x');
  QCOMPARE(ToQString(dialog->NoradIdText()), QStringLiteral("98,002"));
}

QTEST_MAIN(PipelineTest)
#include "pipeline_test.moc"
