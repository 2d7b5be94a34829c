#pragma once
// The application: names the settings' company, runs the main dialog and ends with it.

class CQuorvelApp {
 public:
  // Runs the program's one dialog to its end. Returns false: there is nothing to run after it.
  bool InitInstance();
};

// The framework's one application object, which main runs; a global by the framework's design.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
extern CQuorvelApp theApp;
