// The clipboard's text: Unicode text as it is, 8-bit text by the ANSI code page, nothing for a
// clipboard without text, and never a long wait on a clipboard that another program holds.
#include "platform/win32/clipboard_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>    // std::chrono::steady_clock
#include <cstring>   // std::memcpy
#include <future>    // std::promise, std::future
#include <optional>  // std::optional
#include <string>    // std::string, std::wstring
#include <thread>    // std::thread

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kTestPatience{500};
// Room for a slow machine, far below a wait without end.
constexpr milliseconds kSlack{3000};

void PutOnClipboard(UINT format, const void* data, std::size_t bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), data, bytes);
  GlobalUnlock(memory);
  EXPECT_NE(SetClipboardData(format, memory), nullptr);
  CloseClipboard();
}

void PutText(const std::wstring& text) {
  PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

CString Expected(const std::wstring& text) { return FromWide(text.c_str(), text.size()); }

TEST(ClipboardText, UnicodeTextArrivesAsItIs) {
  const std::wstring set =
      L"ISS (ZARYA) \u00e9\u4e2d\U0001F680\r\n"
      L"1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\r\n";
  PutText(set);
  EXPECT_EQ(ClipboardText(kTestPatience), Expected(set));
}

TEST(ClipboardText, HugeTextArrivesWhole) {
  const std::wstring huge(1 << 20, L'7');
  PutText(huge);
  EXPECT_EQ(ClipboardText(kTestPatience), Expected(huge));
}

// Fifty million characters in one line, far beyond any element set, arrive whole. Wine hands
// a text this size over in some 4 s, longer than a click waits, so the test waits longer.
TEST(ClipboardText, FiftyMillionCharacterTextArrivesWhole) {
  constexpr milliseconds kHugeTextPatience{60'000};
  std::wstring huge(50'000'000, L'7');
  huge[1] = L'\u00e9';
  huge[huge.size() - 2] = L'\u4e2d';
  PutText(huge);
  const std::optional<CString> text = ClipboardText(kHugeTextPatience);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->GetLength(), static_cast<int>(huge.size()));
  EXPECT_TRUE(*text == Expected(huge));
}

TEST(ClipboardText, TextEndsAtItsFirstZero) {
  const wchar_t text[] = L"98,001\0hidden";
  PutOnClipboard(CF_UNICODETEXT, text, sizeof(text));
  EXPECT_EQ(ClipboardText(kTestPatience), CString(u"98,001"));
}

TEST(ClipboardText, EightBitTextIsReadInTheAnsiCodePage) {
  const std::string bytes = "pre\xe9\xa0\x7f.txt";
  PutOnClipboard(CF_TEXT, bytes.c_str(), bytes.size() + 1);
  std::wstring expected(bytes.size(), L'\0');
  expected.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                          expected.data(), static_cast<int>(expected.size()))));
  EXPECT_EQ(ClipboardText(kTestPatience), Expected(expected));
}

TEST(ClipboardText, ClipboardWithoutTextGivesNothing) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(ClipboardText(kTestPatience), std::nullopt);

  const DWORD picture[4] = {};
  PutOnClipboard(CF_DIB, picture, sizeof(picture));
  EXPECT_EQ(ClipboardText(kTestPatience), std::nullopt);
}

// A window of the calling thread, for another program's hold on the clipboard.
HWND MessageWindow() {
  return CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

// Another program holds the clipboard open for `hold`, from a thread of its own.
class CClipboardHolder {
 public:
  // The promise lives as long as the thread: set_value may still touch it after the wait
  // below has returned.
  explicit CClipboardHolder(milliseconds hold) {
    std::future<void> isOpen = m_opened.get_future();
    m_thread = std::thread([this, hold] {
      HWND window = MessageWindow();
      const bool open = OpenClipboard(window) != 0;
      m_opened.set_value();
      std::this_thread::sleep_for(hold);
      if (open) CloseClipboard();
      DestroyWindow(window);
    });
    isOpen.wait();
  }
  ~CClipboardHolder() { m_thread.join(); }
  CClipboardHolder(const CClipboardHolder&) = delete;
  CClipboardHolder& operator=(const CClipboardHolder&) = delete;
  CClipboardHolder(CClipboardHolder&&) = delete;
  CClipboardHolder& operator=(CClipboardHolder&&) = delete;

 private:
  std::promise<void> m_opened;
  std::thread m_thread;
};

// However slowly the holder's thread runs, its hold ends long before this patience does.
TEST(ClipboardText, ClipboardHeldForAMomentIsReadWhenFree) {
  constexpr milliseconds kPatienceBeyondTheHold{60'000};
  PutText(L"98,001");
  const CClipboardHolder holder(milliseconds(150));
  EXPECT_EQ(ClipboardText(kPatienceBeyondTheHold), CString(u"98,001"));
}

TEST(ClipboardText, ClipboardHeldLongerGivesNothingInTime) {
  PutText(L"98,001");
  const CClipboardHolder holder(kTestPatience * 4);
  const auto start = steady_clock::now();
  EXPECT_EQ(ClipboardText(kTestPatience), std::nullopt);
  EXPECT_LT(steady_clock::now() - start, kTestPatience + kSlack);
}

// The program's own call waits the program's patience, never longer, for a clipboard that
// another program keeps open.
TEST(ClipboardText, ClickOnAClipboardHeldOpenReturnsWithinThePatience) {
  PutText(L"98,001");
  const CClipboardHolder holder(kClipboardPatience + milliseconds(1000));
  const auto start = steady_clock::now();
  EXPECT_EQ(platform::ClipboardText(), std::nullopt);
  const auto waited = steady_clock::now() - start;
  EXPECT_LT(waited, kClipboardPatience + kSlack);
}

// A program that promised text on the clipboard and then stops answering its messages.
TEST(ClipboardText, OwnerThatDoesNotRenderGivesNothingInTime) {
  std::promise<HWND> promised;
  std::future<HWND> owner = promised.get_future();
  std::promise<void> release;
  std::thread hung([&promised, released = release.get_future()] {
    HWND window = MessageWindow();
    if (OpenClipboard(window)) {
      EmptyClipboard();
      SetClipboardData(CF_UNICODETEXT, nullptr);  // rendered when asked, but never asked here
      CloseClipboard();
    }
    promised.set_value(window);
    released.wait();  // no messages handled until then
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    DestroyWindow(window);
  });
  ASSERT_NE(owner.get(), nullptr);

  const auto start = steady_clock::now();
  EXPECT_EQ(ClipboardText(kTestPatience), std::nullopt);
  EXPECT_LT(steady_clock::now() - start, kTestPatience + kSlack);
  release.set_value();
  hung.join();
}

}  // namespace
}  // namespace platform::win32
