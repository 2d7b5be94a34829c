// The main dialog as the program opens it: system menu, fictive number and its up-down control,
// the edit box's font and limits, the About box, and the Enter key.
#include "platform/win32/main_dialog.h"

#include <gtest/gtest.h>
#include <windows.h>
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include <string>   // std::wstring
#include <utility>  // std::exchange

#include "platform/win32/settings_store.h"
#include "platform/win32/wide_text.h"
// <windows.h> defines IDOK as a macro; the resource header declares it as a constant.
#undef IDOK

#include "res/resource.h"

namespace platform::win32 {
namespace {

std::wstring ItemText(HWND dialog, int id) {
  std::wstring text(1024, L'\0');
  text.resize(static_cast<std::size_t>(GetDlgItemTextW(dialog, id, text.data(), 1024)));
  return text;
}

class MainDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    SetRegistryKey(u"Quorvel");
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(u"setup")));
  }
  void TearDown() override {
    if (m_window != nullptr) DestroyWindow(m_window);
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(u"setup")));
  }
  HWND Open() {
    m_window = m_dialog.Create();
    return m_window;
  }

  CMainDialog m_dialog{GetModuleHandleW(nullptr)};
  HWND m_window = nullptr;
};

TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItem) {
  HMENU menu = GetSystemMenu(Open(), FALSE);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
            static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  std::wstring text(64, L'\0');
  text.resize(static_cast<std::size_t>(
      GetMenuStringW(menu, static_cast<UINT>(count - 1), text.data(), 64, MF_BYPOSITION)));
  EXPECT_EQ(text, L"&About Quorvel...");
}

TEST_F(MainDialogTest, TextsAndLimitsAsTheDialogOpens) {
  HWND dialog = Open();
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), L"98,001");
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, EM_GETLIMITTEXT, 0, 0), 180);
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_ID, EM_GETLIMITTEXT, 0, 0), 6);
  EXPECT_EQ(ItemText(dialog, IDC_HELP_TEXT).size(), 345U);
  EXPECT_EQ(ItemText(dialog, IDC_TLE_LINK),
            L"https://celestrak.org/NORAD/documentation/tle-fmt.asp");
  std::wstring caption(64, L'\0');
  caption.resize(static_cast<std::size_t>(GetWindowTextW(dialog, caption.data(), 64)));
  EXPECT_EQ(caption, L"Quorvel");
}

TEST_F(MainDialogTest, StoredNumberAndHostAreShown) {
  WriteProfileString(u"setup", u"NoradID", u"12,345");
  WriteProfileString(u"setup", u"DocHost", u"example.org");
  ASSERT_EQ(GetProfileString(u"setup", u"NoradID", u""), CString(u"12,345"));
  ASSERT_EQ(GetProfileString(u"setup", u"DocHost", u""), CString(u"example.org"));
  HWND dialog = Open();
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), L"12,345");
  EXPECT_EQ(ItemText(dialog, IDC_TLE_LINK), L"https://example.org/NORAD/documentation/tle-fmt.asp");
}

// The range's top, the low 16 bits of 99999, reads as a negative number below the bottom.
TEST_F(MainDialogTest, UpDownRangeRunsFromZeroDownToTheLowBitsOf99999) {
  HWND dialog = Open();
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_SPIN, UDM_GETRANGE, 0, 0), 0x869F);
  int lowest = 1;
  int highest = 1;
  SendDlgItemMessageW(dialog, IDC_NORAD_SPIN, UDM_GETRANGE32,
                      reinterpret_cast<WPARAM>(&lowest),    // NOLINT(*-reinterpret-cast)
                      reinterpret_cast<LPARAM>(&highest));  // NOLINT(*-reinterpret-cast)
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, -31073);
}

TEST_F(MainDialogTest, EditBoxFontIsCourierNewAsAsked) {
  HWND dialog = Open();
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
  auto font = reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTW asked{};
  ASSERT_EQ(GetObjectW(font, sizeof(asked), &asked), static_cast<int>(sizeof(asked)));
  EXPECT_STREQ(asked.lfFaceName, L"Courier New");
  EXPECT_EQ(asked.lfHeight, 20);
  EXPECT_EQ(asked.lfWeight, FW_MEDIUM);
  EXPECT_EQ(asked.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(asked.lfOutPrecision, OUT_DEVICE_PRECIS);
  EXPECT_EQ(asked.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(asked.lfPitchAndFamily, FF_SWISS | DEFAULT_PITCH);

  // What the system gives for it: a monospaced face whose cell is the height asked for.
  HDC dc = GetDC(dialog);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(dialog, dc);
  EXPECT_EQ(metrics.tmHeight, 20);
  EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit set means variable
}

// Runs `action` once from inside the modal loop that follows, then closes the window found.
class CInsideModalLoop {
 public:
  using Action = void (*)();
  explicit CInsideModalLoop(Action action) : m_timer(SetTimer(nullptr, 0, 50, &OnTimer)) {
    Pending() = action;
  }
  ~CInsideModalLoop() { KillTimer(nullptr, m_timer); }
  CInsideModalLoop(const CInsideModalLoop&) = delete;
  CInsideModalLoop& operator=(const CInsideModalLoop&) = delete;
  CInsideModalLoop(CInsideModalLoop&&) = delete;
  CInsideModalLoop& operator=(CInsideModalLoop&&) = delete;

 private:
  static void CALLBACK OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (Pending() != nullptr) std::exchange(Pending(), nullptr)();
  }
  // A thread timer's procedure has no parameter of its own for the action.
  static Action& Pending() {
    static Action action = nullptr;
    return action;
  }
  UINT_PTR m_timer;
};

HWND FindAboutBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t caption[64] = {};
        GetWindowTextW(window, caption, 64);
        if (std::wstring(caption) != L"About Quorvel") return TRUE;
        *reinterpret_cast<HWND*>(result) = window;  // NOLINT(*-reinterpret-cast, *-int-to-ptr)
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));  // NOLINT(*-reinterpret-cast)
  return found;
}

// The About box that the last run of CloseAboutBox found.
HWND& AboutSeen() {
  static HWND seen = nullptr;
  return seen;
}

void CloseAboutBox() {
  AboutSeen() = FindAboutBox();
  if (AboutSeen() != nullptr) PostMessageW(AboutSeen(), WM_COMMAND, IDOK, 0);
}

// Windows keeps the low four bits of a system command for itself.
TEST_F(MainDialogTest, SystemMenuCommandsOfTheAboutItemOpenTheAboutBox) {
  HWND dialog = Open();
  for (WPARAM command : {0x0010, 0x0013, 0x001F}) {
    AboutSeen() = nullptr;
    const CInsideModalLoop closer(&CloseAboutBox);
    SendMessageW(dialog, WM_SYSCOMMAND, command, 0);
    EXPECT_NE(AboutSeen(), nullptr) << command;
  }
}

TEST_F(MainDialogTest, HelpKeyOpensTheAboutBox) {
  HWND dialog = Open();
  AboutSeen() = nullptr;
  const CInsideModalLoop closer(&CloseAboutBox);
  HELPINFO help{sizeof(help), HELPINFO_WINDOW, IDC_TLE_EDIT, nullptr, 0, {}};
  SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));  // NOLINT
  EXPECT_NE(AboutSeen(), nullptr);
}

HWND& ModalDialog() {
  static HWND dialog = nullptr;
  return dialog;
}

void PressEnterInTheEditBox() {
  HWND edit = GetDlgItem(ModalDialog(), IDC_TLE_EDIT);
  SetFocus(edit);
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
  // Ends the dialog with Cancel if Enter has not ended it with OK by then.
  SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (IsWindow(ModalDialog())) PostMessageW(ModalDialog(), WM_COMMAND, IDCANCEL, 0);
  });
}

// The edit box does not want Enter, so the dialog manager presses OK with it.
TEST_F(MainDialogTest, EnterInTheEditBoxPressesOk) {
  const CInsideModalLoop presser([] {
    ModalDialog() = FindWindowW(nullptr, L"Quorvel");
    if (ModalDialog() != nullptr) PressEnterInTheEditBox();
  });
  EXPECT_EQ(m_dialog.DoModal(), IDOK);
}

}  // namespace
}  // namespace platform::win32
