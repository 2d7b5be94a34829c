// Clipboard texts of megabytes through the real "Clipboard" button: the text is taken whole,
// the checks still judge it, and the dialog answers the next keystroke. The times of the click
// and of the keystroke are printed for the record; only the results are checked.
#include <sys/resource.h>  // getrusage

#include <QElapsedTimer>
#include <QtTest>
#include <ctime>  // clock_gettime

#include "tests/dialog/button_test_support.h"

namespace {

constexpr qsizetype kMegabyte = qsizetype{1024} * 1024;

// AO-91 repeated as a catalog of three-line sets, or one line of its characters, cut to `size`.
QString HugeText(qsizetype size, bool oneLine) {
  const QString unit = oneLine ? kAo91Line1 : kAo91Set + QStringLiteral("\r\n");
  QString text;
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  text.truncate(size);
  return text;
}

// CPU time of this thread, which other work on a busy machine does not stretch.
qint64 ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// The most memory that the process has held so far, in megabytes.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// What `action` and the repaint that it asks for take, in milliseconds, as "wall/CPU".
template <class Action>
QByteArray TimedWithRepaint(CQuorvelDlg& dialog, Action action) {
  QElapsedTimer timer;
  timer.start();
  const qint64 cpuStart = ThreadCpuMs();
  action();
  dialog.Window().repaint();
  return QByteArray::number(timer.elapsed()) + '/' + QByteArray::number(ThreadCpuMs() - cpuStart);
}

}  // namespace

class HugeClipboardTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void takenWholeAndJudged_data();
  void takenWholeAndJudged();
};

void HugeClipboardTest::takenWholeAndJudged_data() {
  QTest::addColumn<qsizetype>("size");
  QTest::addColumn<bool>("oneLine");
  QTest::newRow("1 MB catalog") << kMegabyte << false;
  QTest::newRow("10 MB catalog") << 10 * kMegabyte << false;
  QTest::newRow("1 MB on one line") << kMegabyte << true;
  QTest::newRow("10 MB on one line") << 10 * kMegabyte << true;
}

void HugeClipboardTest::takenWholeAndJudged() {
  QFETCH(qsizetype, size);
  QFETCH(bool, oneLine);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString text = HugeText(size, oneLine);
    QGuiApplication::clipboard()->setText(text);

    const QByteArray clickMs =
        TimedWithRepaint(dialog, [&] { ClickButton(dialog, IDC_CLIPBOARD); });
    QCOMPARE(ToQString(dialog.TleText()).size(), text.size());
    QVERIFY(ToQString(dialog.TleText()) == text);
    QCOMPARE(TleEdit(dialog).GetWindowTextLength(), text.size());
    // Far more than three lines, or one: intake reads nothing and the verdict is INVALID.
    QVERIFY(!dialog.IsValid());
    QCOMPARE(dialog.Line1()[0], 0);
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral(" "));

    // A character typed at the end finds no room under the limit and changes nothing.
    auto& edit = TleEdit(dialog);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    const QByteArray typedMs = TimedWithRepaint(dialog, [&] { QTest::keyClick(&edit, Qt::Key_X); });
    QCOMPARE(edit.GetWindowTextLength(), text.size());
    QVERIFY(Settings().Messages().isEmpty());

    // Backspace is a change: the pipeline runs and the exchange asks for a shorter text.
    const QByteArray deletedMs =
        TimedWithRepaint(dialog, [&] { QTest::keyClick(&edit, Qt::Key_Backspace); });
    QCOMPARE(edit.GetWindowTextLength(), text.size() - 1);
    QCOMPARE(Settings().Messages(), QStringList{"Enter no more than 180 characters."});
    QVERIFY(!dialog.IsValid());

    qInfo("%s, ms wall/CPU: click %s, refused keystroke %s, Backspace %s; peak so far %ld MB",
          QTest::currentDataTag(), clickMs.constData(), typedMs.constData(), deletedMs.constData(),
          PeakMegabytes());
  });
}

QTEST_MAIN(HugeClipboardTest)
#include "huge_clipboard_test.moc"
