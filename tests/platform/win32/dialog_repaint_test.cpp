// The main dialog's picture after a key typed into the element-set box: the check changes the
// panels and the texts beside them, and what the screen shows then must be what a repaint of
// the whole dialog, every control erased and drawn anew, shows.
#include "platform/win32/windows_api.h"
// The line above first: the ones below name the dialog's own calls.
#include <gtest/gtest.h>

#include <cstdint>  // std::uint32_t
#include <memory>   // std::make_unique
#include <string>   // std::u16string
#include <vector>   // std::vector

#include "dialog/quorvel_dlg.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/gdi_object.h"
#include "res/resource.h"
#include "tests/dialog/driver/win32/modal_run.h"
#include "tests/platform/win32/memory_canvas.h"
#include "tests/support/ao91_set.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

constexpr const wchar_t* kCompanyKey = L"Software\\QuorvelRepaintTest";

std::u16string Widened(const std::string& text) {
  return {text.begin(), text.end()};  // the set is ASCII
}

// The dialog's client area as the screen shows it, pixel by pixel, the edit box's caret hidden
// so that its blinking cannot tell two pictures apart.
std::vector<COLORREF> Shown(HWND dialog) {
  HideCaret(nullptr);
  RECT client{};
  GetClientRect(dialog, &client);
  const win32_test::CMemoryCanvas canvas(client.right, client.bottom, RGB(1, 2, 3));
  BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, platform::win32::CWindowDc(dialog).Dc(), 0,
         0, SRCCOPY);
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<std::size_t>(client.right) * static_cast<std::size_t>(client.bottom));
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(canvas.At(x, y));
  }
  return pixels;
}

// Every window of the dialog erased and painted again, as when it is uncovered.
void RepaintWhole(HWND dialog, test_support::CModalRun& run) {
  RedrawWindow(dialog, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  run.Settle();
}

// How many pixels differ, and the first that does.
std::string Difference(const std::vector<COLORREF>& shown, const std::vector<COLORREF>& whole,
                       int width) {
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < shown.size() && i < whole.size(); ++i) {
    if (shown[i] == whole[i]) continue;
    if (differing++ == 0) {
      first = " first at (" + std::to_string(static_cast<int>(i) % width) + ", " +
              std::to_string(static_cast<int>(i) / width) + ")";
    }
  }
  return std::to_string(differing) + " pixels differ" + first;
}

// A key typed over characters `from` to `to` of the text `start`, or where the caret stands
// when they are equal.
struct TypedKey {
  const char* what;
  std::u16string start;
  int from;
  int to;
  wchar_t key;
};

class DialogRepaint : public testing::TestWithParam<TypedKey> {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    platform::SetRegistryKey(u"QuorvelRepaintTest");
    platform::InterceptMessageBoxes([](const platform::CString&, platform::MessageIcon) {});
  }
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey); }
  void TearDown() override {
    m_run.reset();
    m_dialog.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
  }

  std::unique_ptr<CQuorvelDlg> m_dialog;
  // Ends before the dialog that it runs.
  std::unique_ptr<test_support::CModalRun> m_run;
};

TEST_P(DialogRepaint, KeystrokeLeavesWhatAWholeRepaintShows) {
  const TypedKey& typed = GetParam();
  m_dialog = std::make_unique<CQuorvelDlg>();
  // Run by DoModal as the program runs it, which shows it.
  m_run = std::make_unique<test_support::CModalRun>(*m_dialog);
  HWND dialog = m_dialog->Window().Hwnd();
  HWND edit = m_dialog->Window().Item(IDC_TLE_EDIT);
  SetForegroundWindow(dialog);
  // The start is typed in one go, as a paste would bring it, so that the check has run on it.
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.start.c_str()));
  SendMessageW(edit, EM_SETSEL, typed.from, typed.to);
  RepaintWhole(dialog, *m_run);

  SendMessageW(edit, WM_CHAR, typed.key, 1);
  m_run->Settle();
  const std::vector<COLORREF> shown = Shown(dialog);
  RepaintWhole(dialog, *m_run);
  const std::vector<COLORREF> whole = Shown(dialog);

  RECT client{};
  GetClientRect(dialog, &client);
  ASSERT_EQ(shown.size(), whole.size());
  EXPECT_TRUE(shown == whole) << Difference(shown, whole, client.right);
}

const std::u16string kAo91 = Widened(test_support::Ao91Text("AO-91", "\r\n"));
// The last digit of the epoch's day of the year, after the name's line and its break.
constexpr int kEpochDay = 7 + 22;
constexpr int kEnd = 0x7FFF;

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogRepaint,
    testing::Values(
        // The set breaks: a character too many on its last line, the verdict and the marks
        // change, the checksum digits stay.
        TypedKey{"character after a valid set", kAo91, kEnd, kEnd, L'x'},
        // It mends: the character taken away again.
        TypedKey{"backspace mends the set", kAo91 + u"x", kEnd, kEnd, L'\b'},
        // A digit of the epoch typed over: the epoch's text and line 1's checksum digit change.
        TypedKey{"digit changes epoch and checksum", kAo91, kEpochDay, kEpochDay + 1, L'5'},
        // The first key into an empty box.
        TypedKey{"first character", u"", 0, 0, L'1'}),
    test_support::CaseName());

}  // namespace
