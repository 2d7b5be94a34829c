// How long the "Clipboard" button waits for the clipboard's text while another program owns
// the clipboard on X11. Run it under an X server; run-clipboard-wait.sh starts one.
//
//   clipboard_wait own MODE   takes the clipboard with the AO-91 element set, then answers
//                             requests at once (prompt), after 3 s (late) or never (silent)
//   clipboard_wait read NAME  prints NAME, the time platform::ClipboardText took and the
//                             number of characters it gave ("none" for no text)
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>    // std::printf, std::fputs
#include <optional>  // std::optional

#include "platform/clipboard_text.h"
#include "tests/support/ao91_set.h"

namespace {

constexpr int kOwnerLifetimeMs = 30000;

int Own(const QString& mode) {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(test_support::Ao91Text("AO-91", "\r\n")));
  QGuiApplication::processEvents();
  // Not running the event loop is how an owner fails to answer.
  if (mode == u"late") QThread::sleep(3);
  if (mode == u"silent") QThread::msleep(kOwnerLifetimeMs);
  QElapsedTimer lifetime;
  lifetime.start();
  while (lifetime.elapsed() < kOwnerLifetimeMs) {
    QGuiApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  return 0;
}

int Read(const QString& name) {
  QElapsedTimer timer;
  timer.start();
  const std::optional<platform::CString> text = platform::ClipboardText();
  const qint64 elapsed = timer.elapsed();
  const QString got = text ? QString::number(text->GetLength()) + " characters" : "none";
  std::printf("%-8s %6lld ms  %s\n", qPrintable(name), static_cast<long long>(elapsed),
              qPrintable(got));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() == 3 && args[1] == u"own") return Own(args[2]);
  if (args.size() == 3 && args[1] == u"read") return Read(args[2]);
  static_cast<void>(
      std::fputs("usage: clipboard_wait own prompt|late|silent | read NAME\n", stderr));
  return 2;
}
