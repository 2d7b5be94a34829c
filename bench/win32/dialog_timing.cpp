// Times the main dialog on its Windows window, run by DoModal: from the dialog object's
// construction to its first paint done, controls and panels included (the start of the process,
// Wine's own part, is not in it), and from a key typed into the element-set box to the dialog
// repainted after the check, for a keystroke that adds a character and one that takes it away
// again. Prints the start-up once and the median and fastest keystroke, in milliseconds.
//
// Usage: dialog_timing.exe [KEYSTROKES]
#include "platform/win32/windows_api.h"
// The line above first: the ones below name the dialog's own calls.
#include <objbase.h>

#include <algorithm>  // std::sort, std::clamp
#include <chrono>     // std::chrono
#include <cstdio>     // std::printf
#include <cstdlib>    // std::strtol
#include <string>     // std::u16string
#include <vector>     // std::vector

#include "dialog/quorvel_dlg.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/win32/dialog_window.h"
#include "res/resource.h"
#include "tests/dialog/driver/win32/modal_run.h"
#include "tests/support/ao91_set.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const wchar_t* kCompanyKey = L"Software\\QuorvelTiming";

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

std::u16string Ao91Set() {
  std::u16string set = u"AO-91\r\n";
  for (const char c : test_support::kAo91Line1) set.push_back(static_cast<unsigned char>(c));
  set += u"\r\n";
  for (const char c : test_support::kAo91Line2) set.push_back(static_cast<unsigned char>(c));
  return set;
}

// One key into the focused edit box, through the dialog's check and repaint, until the dialog's
// loop has nothing left to take.
double TimeKey(test_support::CModalRun& run, HWND edit, wchar_t key) {
  const Clock::time_point start = Clock::now();
  SendMessageW(edit, WM_CHAR, key, 1);
  run.Settle();
  return Milliseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  const long asked = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200;
  const int keystrokes = static_cast<int>(std::clamp(asked, 2L, 100000L));
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  platform::SetRegistryKey(u"QuorvelTiming");
  platform::InterceptMessageBoxes([](const platform::CString&, platform::MessageIcon) {});

  double startup = 0;
  std::vector<double> keys;
  {
    const Clock::time_point start = Clock::now();
    CQuorvelDlg dialog;
    // DoModal, up to the dialog shown, painted, and its loop idle; ends before the dialog.
    test_support::CModalRun run(dialog);
    startup = Milliseconds(Clock::now() - start);

    dialog.SetDlgItemText(IDC_TLE_EDIT, platform::CString(Ao91Set()));
    HWND edit = dialog.Window().Item(IDC_TLE_EDIT);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0x7FFF, 0x7FFF);  // the caret at the end
    run.Settle();
    for (int i = 0; i < keystrokes; ++i) {
      keys.push_back(TimeKey(run, edit, i % 2 == 0 ? L'x' : L'\b'));
    }
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
  if (SUCCEEDED(com)) CoUninitialize();

  std::sort(keys.begin(), keys.end());
  std::printf("start-up to first paint: %.1f ms\n", startup);
  std::printf("keystroke to repainted dialog: median %.2f ms, fastest %.2f ms (%d keys)\n",
              keys[keys.size() / 2], keys.front(), keystrokes);
  return 0;
}
