#include "platform/win32/multi_line_edit.h"

#include <commctrl.h>

#include <optional>  // std::optional

#include "platform/clipboard_text.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

std::u16string WithCrLfBreaks(std::u16string_view text) {
  std::u16string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines += u"\r\n";
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      lines.push_back(text[i]);
    }
  }
  return lines;
}

// The characters that the limit leaves for an insertion over the selection.
int InsertionRoom(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  // NOLINTNEXTLINE(*-reinterpret-cast): EM_GETSEL writes the selection's ends
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto limit = static_cast<int>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
  return limit - (GetWindowTextLengthW(edit) - static_cast<int>(end - start));
}

void Paste(HWND edit) {
  const std::optional<CString> clipboard = ClipboardText();
  if (!clipboard) return;
  const std::u16string pasted = PastedLines(clipboard->View(), InsertionRoom(edit));
  if (pasted.empty()) return;
  // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                          UINT_PTR /*subclass*/, DWORD_PTR /*data*/) {
  switch (message) {
    case WM_PASTE:
      if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0) Paste(edit);
      return 0;
    case WM_CHAR:
      // A typed break (Ctrl+Enter) is two characters: with room for one only, none goes in.
      if ((wParam == L'\n' || wParam == L'\r') && InsertionRoom(edit) < 2) return 0;
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, &EditProc, kSubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

std::u16string PastedLines(std::u16string_view text, int room) {
  std::u16string lines = WithCrLfBreaks(text);
  if (room <= 0) return {};
  if (lines.size() <= static_cast<std::size_t>(room)) return lines;
  auto fitting = static_cast<std::size_t>(room);
  // A break is two characters that go in together or not at all.
  if (lines[fitting - 1] == u'\r') --fitting;
  lines.resize(fitting);
  return lines;
}

void AttachMultiLineEdit(HWND edit) { SetWindowSubclass(edit, &EditProc, kSubclassId, 0); }

}  // namespace platform::win32
