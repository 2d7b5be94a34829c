#include "tests/dialog/driver/win32/modal_run.h"

#include "platform/dialog_base.h"
#include "platform/win32/dialog_window.h"

namespace test_support {
namespace {

// Posted to the test's window after an input; its first parameter tells one settling from the
// next, so that one left in the queue when a dialog ended is known for stale.
constexpr UINT kSettled = WM_APP + 0x51;
constexpr const wchar_t* kSettledClass = L"QuorvelTestSettled";

// What the loop still has to take: posted messages, input and messages sent from elsewhere.
// Paint and timers come only when nothing else waits, and are not waited for.
bool MessagesWaiting() {
  return HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_INPUT | QS_SENDMESSAGE)) != 0;
}

// The thread's first fiber, where the tests run.
void* TestFiber() {
  static void* const fiber = ConvertThreadToFiber(nullptr);
  return fiber;
}

void RegisterSettledClass(WNDPROC procedure) {
  static const ATOM registered = [procedure] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kSettledClass;
    return RegisterClassW(&windowClass);
  }();
  static_cast<void>(registered);
}

}  // namespace

CModalRun::CModalRun(platform::CDialog& dialog) : m_dialog(dialog), m_testFiber(TestFiber()) {
  RegisterSettledClass(&SettledProc);
  m_settled = CreateWindowExW(0, kSettledClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  // NOLINTNEXTLINE(*-reinterpret-cast): the window's own data points back here
  SetWindowLongPtrW(m_settled, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  m_loopFiber = CreateFiber(0, &RunDialog, this);
  // The dialog manager makes the dialog before its loop takes the first message.
  Settle();
}

CModalRun::~CModalRun() {
  if (m_running) {
    m_dialog.EndDialog(0);
    // The loop finds the dialog ended as soon as it goes on, and DoModal returns.
    ToLoop();
  }
  DeleteFiber(m_loopFiber);
  DestroyWindow(m_settled);
}

void CALLBACK CModalRun::RunDialog(void* self) {
  auto* run = static_cast<CModalRun*>(self);
  run->m_result = run->m_dialog.DoModal();
  run->m_running = false;
  run->m_loopHasThread = false;
  // A fiber that returned would end the thread; this one is deleted instead.
  for (;;) SwitchToFiber(run->m_testFiber);
}

void CModalRun::Settle() {
  if (!m_running) return;
  PostMessageW(m_settled, kSettled, ++m_sequence, 0);
  ToLoop();
}

void CModalRun::ToLoop() {
  m_loopHasThread = true;
  SwitchToFiber(m_loopFiber);
}

LRESULT CALLBACK CModalRun::SettledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kSettled) return DefWindowProcW(window, message, wParam, lParam);
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): set as the window was made
  auto* run = reinterpret_cast<CModalRun*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (run != nullptr) run->OnSettled(wParam);
  return 0;
}

void CModalRun::OnSettled(WPARAM sequence) {
  // A loop that the test itself runs, as a context menu's, leaves the message to the dialog's.
  if (sequence != m_sequence || !m_loopHasThread) return;
  if (MessagesWaiting()) {
    PostMessageW(m_settled, kSettled, sequence, 0);
    return;
  }
  if (HWND dialog = m_dialog.Window().Hwnd()) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  m_loopHasThread = false;
  SwitchToFiber(m_testFiber);
}

}  // namespace test_support
