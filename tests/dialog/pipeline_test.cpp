// The check pipeline as the Qt backend runs it: once per change of the user's, whether typed,
// pasted, cut, undone or redone, and never on text the program sets. What it shows after typing
// or pasting is checked for every backend in behaviour/pipeline_behaviour_test.cpp.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "tests/dialog/dialog_test_support.h"

namespace {

QString Ao91() { return kAo91Line1 + QStringLiteral("\r\n") + kAo91Line2; }

// The text travels over the application's clipboard and the paste shortcut, so the box handles it
// as a user's paste and not as text set by the program.
void Paste(QWidget& edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&edit, QKeySequence::Paste);
}

}  // namespace

// The two tests are opposites: one makes a single user edit and expects one Change signal with the
// member text following, the other sets text from the program and expects no signal and no
// verdict. Both count with a QSignalSpy on the element-set box.
class PipelineTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void eachUserChangeRunsThePipelineOnce_data();
  void eachUserChangeRunsThePipelineOnce();
  void programSetTextIsNeitherCutNorChecked();
};

// Each action starts from a box that holds "12", except redo, which starts from "1" after an undo.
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
  RunMainDialog([&](CQuorvelDlg& dialog) {
    platform::CMultiLineEdit& edit = TleEdit(dialog);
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
    QCOMPARE(ToQString(dialog.TleText()), textAfter);
  });
}

void PipelineTest::programSetTextIsNeitherCutNorChecked() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QSignalSpy changes(&TleEdit(dialog), &platform::CMultiLineEdit::Change);
    dialog.SetDlgItemText(IDC_TLE_EDIT, FromQString(Ao91()));
    QVERIFY(dialog.UpdateData(true));
    const QString longText = Ao91() + QStringLiteral("\r\n") + QString(100, u'x');
    dialog.SetDlgItemText(IDC_TLE_EDIT, FromQString(longText));
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_TLE_EDIT)), longText);
    // The exchange towards the boxes puts the member's text back.
    dialog.UpdateData(false);
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_TLE_EDIT)), Ao91());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral(" "));
    QVERIFY(!dialog.IsValid());
    QVERIFY(Settings().Messages().isEmpty());
  });
}

QTEST_MAIN(PipelineTest)
#include "pipeline_test.moc"
