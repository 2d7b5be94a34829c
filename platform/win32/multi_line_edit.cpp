#include "platform/win32/multi_line_edit.h"

#include <algorithm>  // std::max, std::ranges::count
#include <optional>   // std::optional

#include "platform/clipboard_text.h"
#include "platform/win32/gdi_object.h"
#include "platform/win32/window_hook.h"

namespace platform::win32 {
namespace {

std::size_t LineBreaks(std::u16string_view lines) {
  return static_cast<std::size_t>(std::ranges::count(lines, u'\n'));
}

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

// The lines that the box shows at once, as the edit control counts them: its formatting
// rectangle's height in lines of its font.
int VisibleLines(HWND edit) {
  RECT format{};
  // NOLINTNEXTLINE(*-reinterpret-cast): EM_GETRECT writes the formatting rectangle
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  TEXTMETRICW metrics{};
  if (const CWindowDc dc(edit); dc.Valid()) {
    // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the box's own font
    const auto font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
    const CSelection selection(dc.Dc(), font);  // none for the system font
    GetTextMetricsW(dc.Dc(), &metrics);
  }
  if (metrics.tmHeight <= 0) return 1;
  return std::max(1, static_cast<int>((format.bottom - format.top) / metrics.tmHeight));
}

// Whether the box still shows all its lines once `breaks` line breaks replace its selection;
// the box does not wrap (ES_AUTOHSCROLL), so its lines are its breaks and one. Without
// ES_AUTOVSCROLL the edit control takes no more lines than it shows: it refuses such an
// insertion and puts the text back as it was. Wine's control gets that wrong when the
// insertion replaces a selection: it copies stale characters, or memory beyond the text, into
// the box, and the program can crash later. So a text that does not fit never reaches it.
bool BreaksFit(HWND edit, std::size_t breaks) {
  if ((GetWindowLongW(edit, GWL_STYLE) & ES_AUTOVSCROLL) != 0) return true;
  DWORD start = 0;
  DWORD end = 0;
  // NOLINTNEXTLINE(*-reinterpret-cast): EM_GETSEL writes the selection's ends
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto lines = static_cast<std::size_t>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  const auto selectedBreaks = static_cast<std::size_t>(
      SendMessageW(edit, EM_LINEFROMCHAR, end, 0) - SendMessageW(edit, EM_LINEFROMCHAR, start, 0));
  return lines - selectedBreaks + breaks <= static_cast<std::size_t>(VisibleLines(edit));
}

void Paste(HWND edit) {
  const std::optional<CString> clipboard = ClipboardText();
  if (!clipboard) return;
  const std::u16string pasted = PastedLines(clipboard->View(), InsertionRoom(edit));
  if (pasted.empty() || !BreaksFit(edit, LineBreaks(pasted))) return;
  // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  CWindowHook* hook = HookedState<CWindowHook>(edit);
  if (hook == nullptr) return ::DefWindowProcW(edit, message, wParam, lParam);
  switch (message) {
    case WM_PASTE:
      if ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0) Paste(edit);
      return 0;
    case WM_CHAR:
      // A typed break (Ctrl+Enter) is two characters: with room for one only, none goes in.
      if ((wParam == L'\n' || wParam == L'\r') &&
          (InsertionRoom(edit) < 2 || !BreaksFit(edit, 1))) {
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      // The dialog makes the menu, with the box's own entries and its own.
      ::SendMessageW(::GetParent(edit), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), lParam);
      return 0;
    case WM_NCDESTROY: {
      const WNDPROC previous = Unhook(edit, &EditProc, *hook);
      delete hook;  // NOLINT(cppcoreguidelines-owning-memory): made by AttachMultiLineEdit
      return ::CallWindowProcW(previous, edit, message, wParam, lParam);
    }
    default:
      break;
  }
  return CallPrevious(*hook, edit, message, wParam, lParam);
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

void AttachMultiLineEdit(HWND edit) {
  auto* hook = new CWindowHook;  // NOLINT(cppcoreguidelines-owning-memory): freed on WM_NCDESTROY
  if (!Hook(edit, &EditProc, *hook)) delete hook;  // NOLINT(cppcoreguidelines-owning-memory)
}

}  // namespace platform::win32
