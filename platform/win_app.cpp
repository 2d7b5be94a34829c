#include "platform/win_app.h"

namespace platform {
namespace {

CWinApp*& TheApp() {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): set by its constructor
  static CWinApp* app = nullptr;
  return app;
}

}  // namespace

CWinApp::CWinApp() { TheApp() = this; }

CWinApp::~CWinApp() {
  if (TheApp() == this) TheApp() = nullptr;
}

CWinApp* AfxGetApp() { return TheApp(); }

}  // namespace platform
