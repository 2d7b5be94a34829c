// The main of the backend-neutral behaviour tests on the Qt backend: the application that the
// widgets need, on the offscreen platform unless another is asked for, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/dialog/dialog_test_support.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  InitDialogTests();
  return RUN_ALL_TESTS();
}
