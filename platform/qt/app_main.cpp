// Starts the program: the toolkit first, then the application object's InitInstance, which
// runs the dialog.
#include <QApplication>

#include "platform/qt/display_needed.h"
#include "platform/qt/icon_qt.h"
#include "platform/win_app.h"

int main(int argc, char* argv[]) {
  platform::WatchToolkitStart();
  QApplication application(argc, argv);
  platform::EndToolkitStartWatch();
  // Every window of the program, message boxes too, shows the program's icon.
  QApplication::setWindowIcon(platform::ProgramIcon());
  platform::AfxGetApp()->InitInstance();
  return 0;
}
