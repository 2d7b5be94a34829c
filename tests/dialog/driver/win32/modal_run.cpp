#include "tests/dialog/driver/win32/modal_run.h"

#include <utility>  // std::exchange

#include "platform/dialog_base.h"
#include "platform/win32/dialog_window.h"

namespace test_support {
namespace {

// Posted to the test's window after an input; its first parameter tells one settling from the
// next, so that one left in the queue when a dialog ended is known for stale.
constexpr UINT kSettled = WM_APP + 0x51;
constexpr const wchar_t* kSettledClass = L"QuorvelTestSettled";

// What the loop takes before a settling message posted after them: posted messages, in their
// order, and messages sent from elsewhere, which come before any posted one.
constexpr UINT kTakenBefore = QS_POSTMESSAGE | QS_SENDMESSAGE;
// What it takes after it. A loop takes every posted message before any input, so a settling
// message posted again while input waits would be taken again first, for ever: a window shown
// under the pointer has a mouse move queued for it, and the loop would never reach it.
constexpr UINT kTakenAfter = QS_INPUT;

// Which of those wait in the thread's queue, asked at once: under Wine each asking is a round
// trip to its server. Paint and timers come only when nothing else waits, and are not waited
// for.
UINT MessagesWaiting() { return HIWORD(GetQueueStatus(kTakenBefore | kTakenAfter)); }

// Whether the loop can take the input the queue's state tells of: only a message it would
// really take brings the posting again, where input that is no longer there would leave the
// loop waiting for ever.
bool InputCanBeTaken() {
  MSG message{};
  return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_INPUT) != 0;
}

// The run whose settling waits for the loop to take the input queued before it; set on the
// loop's fiber only, where the hook below runs.
thread_local CModalRun* t_waitingForInput = nullptr;

// The thread's first fiber, where the tests run.
void* TestFiber() {
  static void* const fiber = ConvertThreadToFiber(nullptr);
  return fiber;
}

// Sees each message that a loop of the thread takes from the queue.
void HookTakenMessages(HOOKPROC procedure) {
  static HHOOK const hook =
      SetWindowsHookExW(WH_GETMESSAGE, procedure, nullptr, GetCurrentThreadId());
  static_cast<void>(hook);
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
  HookTakenMessages(&MessageTaken);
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
  if (t_waitingForInput == run) t_waitingForInput = nullptr;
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
  const UINT waiting = MessagesWaiting();
  if ((waiting & kTakenBefore) != 0) {
    PostMessageW(m_settled, kSettled, sequence, 0);
    return;
  }
  if ((waiting & kTakenAfter) != 0 && InputCanBeTaken()) {
    // Posted again once the loop has taken the input, so that it comes after it.
    t_waitingForInput = this;
    return;
  }
  if (HWND dialog = m_dialog.Window().Hwnd()) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  m_loopHasThread = false;
  SwitchToFiber(m_testFiber);
}

LRESULT CALLBACK CModalRun::MessageTaken(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && removal == PM_REMOVE && t_waitingForInput != nullptr) {
    CModalRun* run = std::exchange(t_waitingForInput, nullptr);
    PostMessageW(run->m_settled, kSettled, run->m_sequence, 0);
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace test_support
