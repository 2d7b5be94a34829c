#include "platform/win32/hyper_link.h"

// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include <vector>  // std::vector

#include "platform/win32/acc_annotations.h"
#include "platform/win32/buffered_paint.h"
#include "platform/win32/gdi_object.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_hook.h"

namespace platform::win32 {
namespace {

constexpr UINT kLabelFormat = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX;

struct CLinkState : CWindowHook {
  explicit CLinkState(HWND link) : annotations(link) {}

  HFONT fontUnderlined = nullptr;  // the font that `underlined` underlines
  CGdiObject<HFONT> underlined;
  CAccAnnotations annotations;
};

CString TextOf(HWND window) {
  std::vector<wchar_t> text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1);
  const int length = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return FromWide(text.data(), static_cast<std::size_t>(length));
}

// The dialog's font as the static has it, underlined; made again when the dialog's font changes.
HFONT UnderlinedFont(HWND link, CLinkState& state) {
  auto font = reinterpret_cast<HFONT>(::SendMessageW(link, WM_GETFONT, 0, 0));  // NOLINT
  if (font == nullptr) font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  if (font != state.fontUnderlined || state.underlined.Get() == nullptr) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    description.lfUnderline = TRUE;
    state.underlined.Reset(::CreateFontIndirectW(&description));
    state.fontUnderlined = font;
  }
  return state.underlined.Get() != nullptr ? state.underlined.Get() : font;
}

bool ShowsFocus(HWND link) {
  return ::GetFocus() == link &&
         (::SendMessageW(link, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

// The background as the dialog gives it to its statics, the address in the link colour, and
// the focus rectangle around the text while the label has the focus.
void Render(HWND link, CLinkState& state, HDC dc) {
  RECT client{};
  ::GetClientRect(link, &client);
  auto brush =
      reinterpret_cast<HBRUSH>(::SendMessageW(  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
          ::GetParent(link), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),  // NOLINT
          reinterpret_cast<LPARAM>(link)));  // NOLINT(*-reinterpret-cast)
  if (brush == nullptr) brush = ::GetSysColorBrush(COLOR_3DFACE);
  ::FillRect(dc, &client, brush);
  const CSelection selection(dc, UnderlinedFont(link, state));
  ::SetTextColor(dc, ::GetSysColor(COLOR_HOTLIGHT));
  ::SetBkMode(dc, TRANSPARENT);
  const CString text = TextOf(link);
  RECT box = client;
  ::DrawTextW(dc, Wide(text), text.GetLength(), &box, kLabelFormat);
  if (ShowsFocus(link)) {
    ::DrawTextW(dc, Wide(text), text.GetLength(), &box, kLabelFormat | DT_CALCRECT);
    ::DrawFocusRect(dc, &box);
  }
}

bool IsActivationKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

void SendClicked(HWND link) {
  ::SendMessageW(::GetParent(link), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(link)), STN_CLICKED),
                 reinterpret_cast<LPARAM>(link));  // NOLINT(*-reinterpret-cast)
}

LRESULT CALLBACK LinkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
  CLinkState* hooked = HookedState<CLinkState>(link);
  if (hooked == nullptr) return ::DefWindowProcW(link, message, wParam, lParam);
  CLinkState& state = *hooked;
  switch (message) {
    case WM_PAINT:
      PaintBuffered(link, [&](HDC dc) { Render(link, state, dc); });
      return 0;
    case WM_PRINTCLIENT:
      Render(link, state,
             reinterpret_cast<HDC>(wParam));  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));  // NOLINT(*-pro-type-cstyle-cast): Windows' id
      return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
      ::InvalidateRect(link, nullptr, FALSE);
      break;
    // Enter would press the dialog's default button: while the label has the focus, it asks
    // for Enter and Space itself.
    case WM_GETDLGCODE: {
      LRESULT code = CallPrevious(state, link, message, wParam, lParam);
      const auto* pending =
          reinterpret_cast<const MSG*>(lParam);  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      if (pending != nullptr && pending->message == WM_KEYDOWN &&
          IsActivationKey(pending->wParam)) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN:
      // A held key repeats: the address opens once.
      if (IsActivationKey(wParam)) {
        if ((lParam & (1L << 30)) == 0) SendClicked(link);
        return 0;
      }
      break;
    case WM_SETTEXT: {
      const LRESULT result = CallPrevious(state, link, message, wParam, lParam);
      state.annotations.SetText(PROPID_ACC_NAME, TextOf(link));
      ::InvalidateRect(link, nullptr, FALSE);
      return result;
    }
    case WM_NCDESTROY: {
      const WNDPROC previous = Unhook(link, &LinkProc, state);
      delete &state;  // NOLINT(cppcoreguidelines-owning-memory): made by AttachHyperLink
      return ::CallWindowProcW(previous, link, message, wParam, lParam);
    }
    default:
      break;
  }
  return CallPrevious(state, link, message, wParam, lParam);
}

}  // namespace

void AttachHyperLink(HWND link) {
  auto* state = new CLinkState(link);  // NOLINT(cppcoreguidelines-owning-memory)
  if (!Hook(link, &LinkProc, *state)) {
    delete state;  // NOLINT(cppcoreguidelines-owning-memory)
    return;
  }
  ::SetWindowLongPtrW(link, GWL_STYLE,
                      ::GetWindowLongPtrW(link, GWL_STYLE) | WS_TABSTOP | SS_NOTIFY);
  state->annotations.SetRole(ROLE_SYSTEM_LINK);
  state->annotations.SetText(PROPID_ACC_NAME, TextOf(link));
  ::InvalidateRect(link, nullptr, FALSE);
}

}  // namespace platform::win32
