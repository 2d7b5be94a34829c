// A keystroke in the element-set box, from the key to the end of the repaint that it causes:
// the whole check pipeline and the dialog's paint, offscreen.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "dialog/quorvel_dlg.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/multi_line_edit.h"
#include "platform/settings_store.h"
#include "res/resource.h"
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/ao91_set.h"

namespace {

// Counts the paints of the widget it watches.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class DialogBench : public QObject {
  Q_OBJECT

 private slots:
  void keystrokeToRepaint();
};

void DialogBench::keystrokeToRepaint() {
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  platform::SetRegistryKey(u"Quorvel");
  CQuorvelDlg dialog;
  RunModal(dialog, [&dialog] {
    auto& edit = *qobject_cast<platform::CMultiLineEdit*>(dialog.Window().GetDlgItem(IDC_TLE_EDIT));
    edit.setFocus();
    edit.insertPlainText(QString::fromStdString(test_support::Ao91Text("AO-91", "\n")).chopped(1));
    QApplication::processEvents();
    PaintCounter counter;
    dialog.Window().GetDlgItem(IDC_DEBUG_VIEW)->installEventFilter(&counter);
    bool complete = false;
    // Each round types the last checksum digit or takes it back: one keystroke, one repaint.
    QBENCHMARK {
      QTest::keyClick(&edit, complete ? Qt::Key_Backspace : Qt::Key_3);
      QApplication::processEvents();
      complete = !complete;
    }
    QVERIFY(counter.paints > 0);
  });
}

QTEST_MAIN(DialogBench)
#include "dialog_bench.moc"
