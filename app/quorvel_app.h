#pragma once
// The application: names the settings' company, runs the main dialog and ends with it.

#include "platform/win_app.h"

class CQuorvelApp final : public platform::CWinApp {
 public:
  // Runs the program's one dialog to its end.
  void InitInstance() override;
};

// The framework's one application object, which the backend's start-up runs; a global by the
// framework's design.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
extern CQuorvelApp theApp;
