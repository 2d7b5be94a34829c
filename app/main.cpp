// Starts Quorvel: the toolkit first, then the application object, which runs the dialog.
#include <QApplication>

#include "app/display_needed.h"
#include "app/quorvel_app.h"

int main(int argc, char* argv[]) {
  WatchToolkitStart();
  QApplication application(argc, argv);
  EndToolkitStartWatch();
  theApp.InitInstance();
  return 0;
}
