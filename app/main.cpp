// Starts Quorvel: the toolkit first, then the application object, which runs the dialog.
#include <QApplication>

#include "app/quorvel_app.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  theApp.InitInstance();
  return 0;
}
