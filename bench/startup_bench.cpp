// Start-up to the first painted dialog, and the memory the program then holds. Prints
//   first paint: <ms from main() to the end of the dialog's first paint>
//   resident: <MB now>, peak <MB at most>
// and ends. Run it under hyperfine for the whole process, start of the binary included.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>  // std::printf

#include "dialog/quorvel_dlg.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/icon_qt.h"
#include "platform/settings_store.h"

namespace {

// Ends the dialog, and with it the program, once the widget it watches has first been painted.
class FirstPaint final : public QObject {
 public:
  FirstPaint(const QElapsedTimer& clock, platform::CDialog& dialog)
      : m_clock(clock), m_dialog(dialog) {}
  qint64 milliseconds = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && milliseconds < 0) {
      // The paint itself runs after this filter: the end of this event's turn is the end of it,
      // which an event posted now marks, as a zero-time single shot would.
      QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    return QObject::eventFilter(watched, event);
  }

  void customEvent(QEvent* /*event*/) override {
    milliseconds = m_clock.elapsed();
    m_dialog.EndDialog(0);
  }

 private:
  const QElapsedTimer& m_clock;
  platform::CDialog& m_dialog;
};

// The value of a field such as "VmRSS:" of /proc/self/status, in megabytes.
double StatusMegabytes(QByteArrayView field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) {
      return line.mid(field.size()).trimmed().split(' ')[0].toDouble() / 1024;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  QApplication application(argc, argv);
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  platform::SetRegistryKey(u"Quorvel");
  QApplication::setWindowIcon(platform::ProgramIcon());
  CQuorvelDlg dialog;
  FirstPaint firstPaint(clock, dialog);
  dialog.Window().installEventFilter(&firstPaint);
  dialog.DoModal();
  std::printf("first paint: %lld ms\nresident: %.1f MB, peak %.1f MB\n",
              static_cast<long long>(firstPaint.milliseconds), StatusMegabytes("VmRSS:"),
              StatusMegabytes("VmHWM:"));
  return 0;
}
