#pragma once
// A dialog run as the program runs it, by DoModal in the dialog manager's own modal loop, with a
// test that drives it from outside that loop. The loop runs on a fiber of its own and the test
// on the thread's first fiber, one at a time: after each input the test hands the thread to the
// loop, and the loop hands it back once it has taken every message that the input queued.

#include "platform/win32/windows_api.h"

namespace platform {
class CDialog;
}

namespace test_support {

class CModalRun {
 public:
  // Runs `dialog`'s DoModal and returns once the dialog is up and its loop has nothing left to
  // do.
  explicit CModalRun(platform::CDialog& dialog);
  // Ends the dialog with 0 if it is still running, and lets DoModal return.
  ~CModalRun();
  CModalRun(const CModalRun&) = delete;
  CModalRun& operator=(const CModalRun&) = delete;
  CModalRun(CModalRun&&) = delete;
  CModalRun& operator=(CModalRun&&) = delete;

  // Lets the dialog's loop take every message waiting for this thread, those that it queues
  // meanwhile included, and paint what they changed; returns at once when DoModal has returned.
  void Settle();

  // Whether DoModal is still running, and what it returned once it has.
  [[nodiscard]] bool Running() const { return m_running; }
  [[nodiscard]] int Result() const { return m_result; }

 private:
  static void CALLBACK RunDialog(void* self);
  static LRESULT CALLBACK SettledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // As a loop of the thread takes a message from the queue.
  static LRESULT CALLBACK MessageTaken(int code, WPARAM removal, LPARAM message);
  // In the loop, as it dispatches the settling message `sequence`.
  void OnSettled(WPARAM sequence);
  // Hands the thread to the dialog's loop until the loop hands it back.
  void ToLoop();

  platform::CDialog& m_dialog;
  void* m_testFiber = nullptr;
  void* m_loopFiber = nullptr;
  // A message-only window of the test's own: the loop dispatches the settling message to it.
  HWND m_settled = nullptr;
  WPARAM m_sequence = 0;
  bool m_running = true;
  // Whether the thread is the loop's, from a hand-over to the loop until it hands it back.
  bool m_loopHasThread = false;
  int m_result = 0;
};

}  // namespace test_support
