#include "platform/qt/display_needed.h"

#include <QtGlobal>
#include <cstdio>   // std::fputs, stderr
#include <cstdlib>  // std::_Exit

namespace platform {
namespace {

constexpr int kNoDisplayStatus = 1;

constexpr const char* kNoDisplay =
    "quorvel: Quorvel needs a graphical display, and could not reach one.\n"
    "Start it in a desktop session, or over ssh with X forwarding (ssh -X).\n"
    "QT_QPA_PLATFORM=offscreen runs it without a display, as the tests do; nothing is shown "
    "then.\n";

// The toolkit's own handler, which shows its warnings (such as the display it could not reach).
QtMessageHandler& ToolkitHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    ToolkitHandler()(type, context, message);
    return;
  }
  // Standard error is unbuffered; if even it cannot be written, the status still tells.
  static_cast<void>(std::fputs(kNoDisplay, stderr));
  // The toolkit is half started, and nothing of the program's own is open yet: no destructor
  // or exit handler has anything to do.
  std::_Exit(kNoDisplayStatus);
}

}  // namespace

void WatchToolkitStart() { ToolkitHandler() = qInstallMessageHandler(OnStartMessage); }

void EndToolkitStartWatch() { qInstallMessageHandler(ToolkitHandler()); }

}  // namespace platform
