// The message boxes: what an interceptor receives, and the real box's owner, caption, text, icon
// and hold on the program's other windows, each box answered as soon as it is shown.
#include <gtest/gtest.h>

#include <string>   // std::wstring
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "platform/win32/application_name.h"
#include "platform/win32/dialog_hwnd.h"
#include "platform/win32/message_box_win32.h"
#include "platform/win32/wide_text.h"

namespace platform {

// The dialog's window comes from the library that makes dialogs, which these tests do without.
HWND DialogHwnd(const CDialog& /*dialog*/) { return nullptr; }

namespace {

// What the box showed, read as it was activated.
struct CShownBox {
  HWND owner = nullptr;
  std::wstring caption;
  std::wstring text;
  HICON icon = nullptr;
  bool otherWindowEnabled = true;
};

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The picture of the box's icon control, whatever its identifier.
HICON IconOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      return reinterpret_cast<HICON>(  // NOLINT(*-reinterpret-cast,performance-no-int-to-ptr)
          SendMessageW(child, STM_GETICON, 0, 0));
    }
  }
  return nullptr;
}

bool IsMessageBox(HWND window) {
  std::wstring name(16, L'\0');
  name.resize(
      static_cast<std::size_t>(GetClassNameW(window, name.data(), static_cast<int>(name.size()))));
  return name == L"#32770";
}

// Boxes run on the calling thread: a hook of that thread reads each one as it is activated and
// presses its OK button.
class MessageBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    Shown().clear();
    m_hook = SetWindowsHookExW(WH_CBT, &OnWindowEvent, nullptr, GetCurrentThreadId());
    ASSERT_NE(m_hook, nullptr);
    m_other = CreateWindowExW(0, L"Static", L"Another window of the program", WS_OVERLAPPEDWINDOW,
                              0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_other, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(m_hook);
    DestroyWindow(m_other);
  }

  // The box is activated as it is made, before its text and icon are set: it is read a moment
  // later, from its own message loop.
  static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    auto* const box =
        reinterpret_cast<HWND>(wParam);  // NOLINT(*-reinterpret-cast,performance-no-int-to-ptr)
    if (code == HCBT_ACTIVATE && IsMessageBox(box)) SetTimer(box, 1, 10, &ReadAndClose);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CALLBACK ReadAndClose(HWND box, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(box, timer);
    HWND other = FindWindowW(L"Static", L"Another window of the program");
    Shown().push_back({GetWindow(box, GW_OWNER), TextOf(box), TextOf(GetDlgItem(box, 0xFFFF)),
                       IconOf(box), other != nullptr && IsWindowEnabled(other) != 0});
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  // The boxes shown since the test began.
  static std::vector<CShownBox>& Shown() {
    static std::vector<CShownBox> shown;
    return shown;
  }

  HHOOK m_hook = nullptr;
  HWND m_other = nullptr;
};

TEST_F(MessageBoxTest, BoxOverAWindowIsOwnedByItAndCarriesItsTitle) {
  HWND owner = CreateWindowExW(0, L"Static", L"Quorvel owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
  // A control of the window stands for it, as the backend's own controls show their messages.
  HWND control = CreateWindowExW(0, L"Static", L"link", WS_CHILD, 0, 0, 50, 20, owner, nullptr,
                                 nullptr, nullptr);
  struct Case {
    HWND from;
    MessageIcon icon;
    LPCWSTR systemIcon;
  };
  for (const Case& shown : {Case{owner, MessageIcon::kExclamation, IDI_EXCLAMATION},
                            Case{control, MessageIcon::kStop, IDI_HAND}}) {
    Shown().clear();
    ShowMessageBox(shown.from, u"Access to the file pre98001.txt was denied.", shown.icon);
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_EQ(Shown()[0].owner, owner);
    EXPECT_EQ(Shown()[0].caption, L"Quorvel owner");
    EXPECT_EQ(Shown()[0].text, L"Access to the file pre98001.txt was denied.");
    EXPECT_EQ(Shown()[0].icon, LoadIconW(nullptr, shown.systemIcon));
    EXPECT_TRUE(Shown()[0].otherWindowEnabled);
  }
  DestroyWindow(owner);
}

// Without an owner the box still holds the program's other windows until it is closed, and
// takes the program's name for its caption.
TEST_F(MessageBoxTest, BoxWithoutOwnerHoldsTheProgramsWindows) {
  AfxMessageBox(nullptr, u"No web browser could be started.");
  ASSERT_EQ(Shown().size(), 1U);
  EXPECT_EQ(Shown()[0].owner, nullptr);
  EXPECT_EQ(Shown()[0].caption, std::wstring(win32::Wide(win32::ApplicationName())));
  EXPECT_EQ(Shown()[0].text, L"No web browser could be started.");
  EXPECT_EQ(Shown()[0].icon, LoadIconW(nullptr, IDI_EXCLAMATION));
  EXPECT_FALSE(Shown()[0].otherWindowEnabled);
  EXPECT_NE(IsWindowEnabled(m_other), 0);
}

TEST_F(MessageBoxTest, InterceptorReceivesTextAndIconInPlaceOfTheBox) {
  std::vector<std::pair<CString, MessageIcon>> received;
  const MessageBoxInterceptor before = InterceptMessageBoxes(
      [&received](const CString& text, MessageIcon icon) { received.emplace_back(text, icon); });
  EXPECT_FALSE(before);
  AfxMessageBox(nullptr, u"The file pre\u00e9.txt could not be written.", MessageIcon::kStop);
  ShowMessageBox(m_other, u"Enter no more than 6 characters.");
  const MessageBoxInterceptor restored = InterceptMessageBoxes({});
  EXPECT_TRUE(restored);
  EXPECT_TRUE(Shown().empty());
  ASSERT_EQ(received.size(), 2U);
  EXPECT_EQ(received[0].first, CString(u"The file pre\u00e9.txt could not be written."));
  EXPECT_EQ(received[0].second, MessageIcon::kStop);
  EXPECT_EQ(received[1].first, CString(u"Enter no more than 6 characters."));
  EXPECT_EQ(received[1].second, MessageIcon::kExclamation);

  // Restored, the boxes show again.
  AfxMessageBox(nullptr, u"shown");
  EXPECT_EQ(Shown().size(), 1U);
}

}  // namespace
}  // namespace platform
