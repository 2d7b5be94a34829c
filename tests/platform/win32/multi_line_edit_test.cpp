// The element-set box takes no more lines than it shows, as an edit control without
// ES_AUTOVSCROLL does: a paste or a typed break that would go beyond them leaves the box as it
// was, whatever the box held before, and one that fits goes in, the breaks of the selection it
// replaces counted out.
#include "platform/win32/multi_line_edit.h"

#include <gtest/gtest.h>

#include <cwchar>  // std::wcslen
#include <string>  // std::wstring

#include "platform/win32/gdi_object.h"
#include "tests/platform/win32/clipboard_fill.h"

namespace platform::win32 {
namespace {

constexpr int kShownLines = 3;

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A multi-line box of the element-set box's styles, in a window of its own, high enough for
// kShownLines lines of its font.
class MultiLineEditTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    m_edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL,
                             0, 0, 300, 10, m_frame, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_edit, nullptr);
    TEXTMETRICW metrics{};
    {
      const platform::win32::CWindowDc dc(m_edit);
      const platform::win32::CSelection selection(
          dc.Dc(), reinterpret_cast<HFONT>(SendMessageW(m_edit, WM_GETFONT, 0, 0)));  // NOLINT
      GetTextMetricsW(dc.Dc(), &metrics);
    }
    // Half a line more, which the box leaves unused.
    MoveWindow(m_edit, 0, 0, 300, kShownLines * metrics.tmHeight + metrics.tmHeight / 2, FALSE);
    SendMessageW(m_edit, EM_LIMITTEXT, 1000, 0);
    AttachMultiLineEdit(m_edit);
  }
  void TearDown() override { DestroyWindow(m_frame); }

  // Gives the box `text` as the program sets it, after a long line that leaves characters in
  // the box's memory beyond the new text's end.
  void Show(const std::wstring& text) {
    SetWindowTextW(m_edit, std::wstring(300, L'x').c_str());
    SetWindowTextW(m_edit, text.c_str());
  }
  void Select(int start, int end) { SendMessageW(m_edit, EM_SETSEL, start, end); }

  HWND m_frame = nullptr;
  HWND m_edit = nullptr;
};

struct InsertionCase {
  const wchar_t* name;
  const wchar_t* shown;
  int selectionStart;
  int selectionEnd;       // -1: to the end
  const wchar_t* pasted;  // null: a typed break (Ctrl+Enter) instead of a paste
  const wchar_t* expected;
};

constexpr InsertionCase kInsertions[] = {
    {L"fitting paste over all", L"a", 0, -1, L"1\n2\n3", L"1\r\n2\r\n3"},
    {L"paste over all, one line too many", L"a\r\nb", 0, -1, L"1\n2\n3\n4", L"a\r\nb"},
    {L"paste of many lines over all", L"a\r\nb", 0, -1, L"1\n2\n3\n4\n5\n6\n7\n8\n9", L"a\r\nb"},
    {L"paste at the caret, one line too many", L"a\r\nb", 1, 1, L"1\n2\n3", L"a\r\nb"},
    {L"paste over two breaks, bringing two", L"1\r\n2\r\n3", 0, -1, L"4\r\n5\r\n6", L"4\r\n5\r\n6"},
    {L"paste over one break, bringing one", L"1\r\n2\r\n3", 1, 4, L"\n9", L"1\r\n9\r\n3"},
    {L"paste over one break, bringing two", L"1\r\n2\r\n3", 1, 4, L"\n\n", L"1\r\n2\r\n3"},
    {L"typed break in a full box over a selection", L"1\r\n2\r\n3", 0, 1, nullptr, L"1\r\n2\r\n3"},
    {L"typed break with room over a selection", L"1\r\n2", 0, 1, nullptr, L"\r\n\r\n2"},
};

TEST_F(MultiLineEditTest, TakesNoMoreLinesThanItShows) {
  for (const InsertionCase& insertion : kInsertions) {
    SCOPED_TRACE(testing::Message()
                 << std::string(insertion.name, insertion.name + std::wcslen(insertion.name)));
    Show(insertion.shown);
    Select(insertion.selectionStart, insertion.selectionEnd);
    if (insertion.pasted != nullptr) {
      win32_test::PutTextOnClipboard(insertion.pasted);
      SendMessageW(m_edit, WM_PASTE, 0, 0);
    } else {
      SendMessageW(m_edit, WM_CHAR, L'\n', 1);
    }
    EXPECT_EQ(TextOf(m_edit), insertion.expected);
  }
}

}  // namespace
}  // namespace platform::win32
