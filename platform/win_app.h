#pragma once
// The application object: the program defines one, as a global, and the backend's start-up
// runs its InitInstance once the toolkit is up.

namespace platform {

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  CWinApp(CWinApp&&) = delete;
  CWinApp& operator=(CWinApp&&) = delete;

  // Runs the program, which ends when it returns: a dialog program has no message loop of its
  // own after its dialog.
  virtual void InitInstance() = 0;
};

// The program's one application object.
CWinApp* AfxGetApp();

}  // namespace platform
